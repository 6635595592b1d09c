#pragma once

#include "art/figures/head/head_brush.h"
#include "art/figures/look.h"

namespace varnel::art {

/// What hangs or is tied up behind the head.
void paintBackHair(const HeadBrush& brush, const Head& head);

/// What covers the skull and frames the face.
void paintHair(const HeadBrush& brush, const Head& head);

/// The hair of the chin and cheeks, over which the mouth is painted.
void paintBeard(const HeadBrush& brush, const Head& head);

void paintMoustache(const HeadBrush& brush, const Head& head);

}  // namespace varnel::art
