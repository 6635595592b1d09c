#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/display/bitmap_data.h"
#include "platform/display/graphics.h"

namespace varnel {

/// A shape is always outlined, and filled in the same colour when `fill` is set.
struct Ink {
  bool fill = false;
  Rgb colour = 0x000000;
  double alpha = 1;
  double thickness = 1;

  static constexpr Ink filled(Rgb colour, double alpha = 1, double thickness = 1) {
    return {true, colour, alpha, thickness};
  }
  static constexpr Ink outline(Rgb colour, double alpha = 1, double thickness = 1) {
    return {false, colour, alpha, thickness};
  }
};

/// Adds shapes to a drawing.
struct VDisplay {
  static void drawRect(Graphics& surface, const Rect& rect, const Ink& ink = {});
  static void drawRoundRect(Graphics& surface, const Rect& rect, const Ink& ink = {}, Size cornerEllipse = {10, 10});
  static void drawTriangle(Graphics& surface, const std::array<Point, 3>& corners, const Ink& ink = {});
  /// Two triangles. Filled, they keep the line style that the surface has.
  static void drawDiamond(Graphics& surface, const std::array<Point, 4>& corners, const Ink& ink = {});
  /// The gradient runs over the rectangle's height from the surface's origin, not from the rectangle's top. The line
  /// style is the one that the surface has.
  static void drawRectGradient(Graphics& surface, const Rect& rect, Rgb top, Rgb bottom);
  static void drawLine(Graphics& surface, Point from, Point to, const Ink& ink = {});

  /// The object on white, cut to `area` or to its own bounds.
  static BitmapPtr displayToBitmap(const DisplayObject& object, std::optional<Rect> area = {});
};

}  // namespace varnel
