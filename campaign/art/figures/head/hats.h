#pragma once

#include "art/figures/head/head_brush.h"
#include "art/figures/look.h"

namespace varnel::art {

/// Ribbons, neck guards and whatever else of a hat lies behind the head.
void paintHatBack(const HeadBrush& brush, const Look& look);

void paintHat(const HeadBrush& brush, const Look& look);

}  // namespace varnel::art
