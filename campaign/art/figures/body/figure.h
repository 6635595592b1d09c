#pragma once

#include "art/figures/body/view.h"
#include "art/figures/look.h"

namespace varnel::art {

/// A frame of a sheet, in pixels, and how a figure stands in it.
struct Frame {
  int width;
  int height;
  Point feet;
  double scale = 1;
};

/// One finished frame: shadow, horse if the look has one, figure, outline and flourish.
Canvas drawFigure(const Look& look, Pose pose, View view, const Frame& frame);

}  // namespace varnel::art
