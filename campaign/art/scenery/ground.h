#pragma once

#include <functional>
#include <vector>

#include "art/canvas/canvas.h"

namespace varnel::art {

/// What the ground is made of at one place. Each share runs from 0 to 1; with none of them it is grass.
struct Soil {
  double water = 0;  ///< Dry below 0.4, wading depth up to about 0.6.
  double road = 0;   ///< Bare earth above a half.
  double marsh = 0;
  double shade = 0;
  double rock = 0;
};

Soil mix(const Soil& from, const Soil& to, double share);

/// The share of a strip of the given width along a line of points: a half at its edge, and more within.
double strip(Point point, const std::vector<Point>& course, double width);

/// Covers the canvas with grass, earth and water, whose edges wander a little from what `soilAt` says.
void paintGround(Canvas& canvas, const std::function<Soil(Point)>& soilAt);

/// Lays flagstones about `size` deep over a rectangle.
void pave(Canvas& canvas, Point from, Point to, double size, Colour colour);

}  // namespace varnel::art
