#pragma once

#include "platform/display/bitmap_data.h"
#include "platform/display/filter.h"

namespace varnel {

/// False for the colour matrix that stands for the plain look.
bool hasEffect(const Filter& filter);

/// How many stage pixels a filter reaches beyond what it is applied to.
double filterReach(const Filter& filter);

/// `zoom` is the size of a stage pixel in the picture's own, and `bounds` is where the object itself lies in it.
void applyFilter(const Filter& filter, BitmapData& picture, Size zoom, const PixelRect& bounds);

}  // namespace varnel
