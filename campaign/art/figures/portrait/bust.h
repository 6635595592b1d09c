#pragma once

#include "art/figures/head/head_brush.h"
#include "art/figures/look.h"

namespace varnel::art {

/// Paints the neck and the dressed shoulders below a head.
void paintBust(const HeadBrush& brush, const Look& look);

}  // namespace varnel::art
