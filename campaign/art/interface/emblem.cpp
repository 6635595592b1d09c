/*
 * Puts emblems at a wanted place, size and opacity, alone or on a gilded mount. The mounts differ
 * only in corner radius and emblem size, and they work in the same 100 units as the emblems.
 */
#include "art/interface/emblem.h"

#include "art/motifs/motifs.h"

namespace varnel::art {
namespace {

Canvas mounted(Emblem emblem, Colour ground, int size, double cornerRadius, double emblemSize) {
  Canvas canvas(size, size);
  const Placed whole(canvas, {}, size / 100.0);
  const Path rim = roundedRectangle(2, 2, 96, 96, cornerRadius);
  // The face is inset by 6, and so its radius is 6 less, which keeps the rim even at the corners.
  // A radius of 48 on the 96 wide rim gives a full circle, and 42 on the 84 wide face another.
  // Radii below 6 would turn negative here.
  const Path face = roundedRectangle(8, 8, 84, 84, cornerRadius - 6);
  canvas.fillLinear(rim, {10, 0}, {90, 100}, {{0, lighter(kGold, 0.5)}, {0.45, kBronze}, {1, darker(kBronze, 0.45)}});
  canvas.stroke(rim, kInk, 3);
  canvas.fillRadial(face, {42, 38}, 70, {{0, lighter(ground, 0.22)}, {0.55, ground}, {1, darker(ground, 0.4)}});
  canvas.stroke(face, withAlpha(kInk, 0.8), 2);
  place(canvas, emblem, {50, 50}, emblemSize);
  return canvas;
}

}  // namespace

void place(Canvas& canvas, Emblem emblem, Point centre, double size, double alpha) {
  // Animations do pass zero at their first moment, and cairo puts a context into an error state
  // when it is scaled by zero.
  if (size <= 0 || alpha <= 0) return;
  const Placed placed(canvas, centre - Point{size / 2, size / 2}, size / 100);
  // The group is painted as one picture, so overlapping parts do not show through each other when
  // alpha is below 1.
  cairo_push_group(canvas.context());
  emblem(canvas);
  cairo_pop_group_to_source(canvas.context());
  cairo_paint_with_alpha(canvas.context(), alpha);
}

Canvas pictureOf(Emblem emblem, int size) {
  Canvas canvas(size, size);
  place(canvas, emblem, {size / 2.0, size / 2.0}, size);
  return canvas;
}

Canvas plaque(Emblem emblem, Colour ground, int size) { return mounted(emblem, ground, size, 14, 80); }

Canvas medallion(Emblem emblem, Colour ground, int size) { return mounted(emblem, ground, size, 48, 76); }

}  // namespace varnel::art
