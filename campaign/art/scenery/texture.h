#pragma once

#include <algorithm>
#include <functional>

#include "art/canvas/canvas.h"

namespace varnel::art {

/// Smooth, repeatable noise between -1 and 1, whose swells are about `size` across.
double noise(Point point, double size);

/// Noise with finer noise laid over it, like weathering.
double roughNoise(Point point, double size);

/// Goes smoothly from 0 to 1 as `value` goes from `from` to `to`, which may lie either way round.
constexpr double ramp(double value, double from, double to) {
  const double share = std::clamp((value - from) / (to - from), 0.0, 1.0);
  return share * share * (3 - 2 * share);
}

/// Lightens a colour for a positive `amount` and darkens it for a negative one.
constexpr Colour toned(Colour colour, double amount) {
  return amount > 0 ? lighter(colour, amount) : darker(colour, -amount);
}

/// Lays a colour on every pixel from the row `top` down.
void paintPixels(Canvas& canvas, const std::function<Colour(Point)>& colourAt, int top = 0);

/// Gives a finished picture the tooth of paper.
void addGrain(Canvas& canvas);

}  // namespace varnel::art
