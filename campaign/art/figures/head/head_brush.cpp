/*
 * Turns flat shapes into paint on a rounded, possibly turned head. The painting methods pass their
 * paths through wrapped() exactly once, so callers hand in unwrapped ones. When a shadow is set
 * only solid() reaches the canvas, and so pair() and the body of hair(); fill, stroke and detail
 * then leave nothing.
 */
#include "art/figures/head/head_brush.h"

#include <algorithm>

#include "art/canvas/random.h"

namespace varnel::art {
namespace {

constexpr double kSkullRadius = 30;
constexpr double kStrandSpacing = 7;
constexpr std::uint32_t kStrandSeed = 11;

}  // namespace

// Shifts a point sideways by the full turn at the middle and by nothing from x = 30 outwards. With
// a turn of 6, x = 15 moves by 6 * (1 - 0.25) = 4.5. Without the max, points beyond the skull
// would slide the opposite way.
Path HeadBrush::wrapped(const Path& path) const {
  return path.mapped([this](Point point) {
    const double outward = point.x / kSkullRadius;
    return Point{point.x + turn * std::max(0.0, 1 - outward * outward), point.y};
  });
}

void HeadBrush::solid(const Path& path, Colour colour) const {
  if (shadow) return canvas.fill(wrapped(path), *shadow);
  canvas.solid(wrapped(path), colour, fine ? Finish{ink, 3, 1.2} : Finish{ink, 4.5, 2.5});
}

void HeadBrush::pair(const Path& path, Colour colour) const {
  solid(path, colour);
  solid(path.mirrored(), colour);
}

void HeadBrush::hair(const Path& path, Colour colour, Point root) const {
  solid(path, colour);
  if (!fine || shadow) return;
  const auto inside = canvas.scope();
  canvas.clip(wrapped(path));
  // A fixed seed gives a shape the same strands at each painting; another draw in the loop would
  // alter those that follow.
  Random random(kStrandSeed);
  for (double angle = 0; angle < 360; angle += kStrandSpacing) {
    // Strands curve opposite ways on the two sides: at radius 40 the angle has changed by 12
    // degrees at 0, by -12 at 180 and not at all at 90.
    const double bend = std::cos(radians(angle)) * 12;
    const auto strand = [&](double from, double to, double width) {
      const auto at = [&](double radius) { return root + polar(radius, angle + bend * radius / 40); };
      return leaf(at(from), at((from + to) / 2), at(to), width);
    };
    const double start = random.between(4, 40);
    fill(strand(start, start + 42, 0.8), withAlpha(darker(colour, 0.6), 0.55));
    const double gloss = random.between(11, 16);
    fill(strand(gloss, gloss + random.between(6, 13), 1.1), withAlpha(lighter(colour, 0.45), 0.55));
  }
}

void HeadBrush::fill(const Path& path, Colour colour) const {
  if (!shadow) canvas.fill(wrapped(path), colour);
}

void HeadBrush::stroke(const Path& path, Colour colour, double width) const {
  if (!shadow) canvas.stroke(wrapped(path), colour, width);
}

void HeadBrush::detail(const Path& path, Colour colour, double width) const {
  if (fine) stroke(path, colour, width);
}

Path bothSides(const Path& path) { return path.mirrored().add(path); }

Path tufted(Point centre, double radiusX, double radiusY, int tufts) {
  const double step = 360.0 / tufts;
  Path path;
  path.moveTo({1, 0});
  for (int tuft = 0; tuft < tufts; ++tuft) {
    // On a unit circle, each tuft swells to 1.16 and drops back to 1 where the next begins, so the
    // fur reaches 16% past the given radii.
    path.bendTo(polar(1.15, step * (tuft + 0.2)), polar(1.16, step * (tuft + 0.85)));
    path.lineTo(polar(1, step * (tuft + 1)));
  }
  return path.close().scaled(radiusX, radiusY).moved(centre);
}

}  // namespace varnel::art
