#pragma once

#include <vector>

#include "art/canvas/path.h"

namespace varnel::art {

/// The mark of a round brush drawn along `spine`. Its width passes through `widths`, spread evenly from end to end.
/// The mark overlaps itself, so it is for filling, not for inking round.
Path brushStroke(const Path& spine, const std::vector<double>& widths);

/// A line that winds out from the origin, clockwise.
Path spiral(double radius, double turns);

/// A star round the origin, with one point upwards.
Path star(int points, double outerRadius, double innerRadius);

}  // namespace varnel::art
