/*
 * Paints a landscape from back to front: sky, a pale disc, clouds, two ridges and, except for
 * enemies, reeds. One random source, seeded from the sitter, is handed through these steps, so a
 * look gets the same view each time, and an added or reordered draw changes whatever comes after
 * it.
 */
#include "art/figures/portrait/backdrop.h"

#include "art/canvas/random.h"

namespace varnel::art {
namespace {

struct Weather {
  Colour zenith;
  Colour horizon;
  Colour hills;
};

Weather weatherOf(Side side) {
  switch (side) {
    case Side::Own: return {rgb(0xe2a868), rgb(0xf8ecc8), rgb(0xa8744e)};
    case Side::Friend: return {rgb(0x8fb89c), rgb(0xeef0cc), kJade};
    case Side::Enemy: return {rgb(0x4e5c84), rgb(0xc2bccb), kIndigo};
    default: return {rgb(0x8dbccb), rgb(0xf4eed4), kWater};
  }
}

void paintHills(Canvas& canvas, Random& random, double height, Colour colour) {
  const double size = canvas.width();
  std::vector<Point> ridge;
  // The ridge starts and ends outside the canvas, so that the ends of the curve stay out of sight.
  for (double x = -10; x < size + 20; x += 14) ridge.push_back({x, height + random.between(-11, 9)});
  // The hill fades to nothing 34 below its mean height, in its own hue, and lets the layer behind
  // show through like mist.
  canvas.fillLinear(curve(ridge).lineTo({size, size}).lineTo({0, size}), {0, height - 10}, {0, height + 34},
                    {{0, colour}, {1, withAlpha(colour, 0)}});
}

void paintReed(Canvas& canvas, Random& random, Colour stem) {
  const Point root{random.between(-6, canvas.width()), static_cast<double>(canvas.height())};
  // The stem leans 2 to 9 to the right and rises 26 to 48. Its middle point stays straight above
  // the root, so the bend comes near the top.
  const Point top = root + random.within({2, -48}, {9, -26});
  canvas.fill(leaf(root, {root.x, top.y + 12}, top, 1.2), stem);
  canvas.fill(leaf(top, top + Point{2, -8}, top + Point{9, -10}, 3), withAlpha(kWhite, 0.75));
}

}  // namespace

void paintBackdrop(Canvas& canvas, const Look& look) {
  // Bound by position: the three members share a type, so reordering Weather would swap colours
  // without an error.
  const auto [zenith, horizon, hills] = weatherOf(look.side);
  const double size = canvas.width();
  // Any number that differs from sitter to sitter gives each a view of their own.
  Random random(look.features.age);
  canvas.fillLinear(rectangle(0, 0, size, size), {}, {0, size * 0.75}, {{0, zenith}, {1, horizon}});
  canvas.fill(circle(random.within({14, 16}, {24, 30}), 11), withAlpha(kWhite, 0.55));
  for (int cloud = 0; cloud < 12; ++cloud) {
    const Point start = random.within({-30, 4}, {size, 60});
    canvas.fill(leaf(start, start + Point{22, -2}, start + Point{50, 0}, 4), withAlpha(horizon, 0.25));
  }
  paintHills(canvas, random, 62, withAlpha(hills, 0.45));
  paintHills(canvas, random, 84, withAlpha(hills, 0.75));
  if (look.side == Side::Enemy) return;
  for (int reed = 0; reed < 22; ++reed) paintReed(canvas, random, darker(hills));
}

}  // namespace varnel::art
