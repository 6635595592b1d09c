#pragma once

#include "art/canvas/canvas.h"

namespace varnel::art {

constexpr Colour kBronze = rgb(0xb08440);
constexpr Colour kEmber = rgb(0xf08a2c);
constexpr Colour kFlameHeart = rgb(0xffe58a);
constexpr Colour kStone = rgb(0x9c978a);
constexpr Colour kFoam = rgb(0xe4f4f0);

/// Moves the origin to `at` and scales from there, until the result goes out of scope.
class [[nodiscard]] Placed {
 public:
  Placed(Canvas& canvas, Point at, double size = 1, double degrees = 0);

 private:
  Canvas::Scope scope_;
};

/// A pole, a rope or a rim: a line of `colour` with an ink edge.
void inkedLine(Canvas& canvas, const Path& path, Colour colour, double width, double outline = 1);

/// The shadow that a thing casts on the ground.
void castShadow(Canvas& canvas, Point centre, double radiusX, double radiusY);

/// A fire that stands on `foot`. It flickers through one cycle as `phase` goes from 0 to 1.
void drawFlame(Canvas& canvas, Point foot, double height, double phase = 0);

/// A war banner on its pole, 44 high. It waves through one cycle as `phase` goes from 0 to 1.
void drawBanner(Canvas& canvas, Point foot, Colour cloth, double phase = 0);

/// A faceted rock about twice `radius` across. Rocks of different `shape` differ.
void drawRock(Canvas& canvas, Point centre, double radius, int shape, Colour colour = kStone);

}  // namespace varnel::art
