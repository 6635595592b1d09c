#pragma once

#include <cstdint>

namespace varnel {

using Rgb = std::uint32_t;   ///< 0xRRGGBB.
using Argb = std::uint32_t;  ///< 0xAARRGGBB, not premultiplied.

constexpr Argb opaque(Rgb colour) { return 0xFF000000 | colour; }

struct Point {
  double x = 0;
  double y = 0;

  bool operator==(const Point&) const = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

struct Size {
  double width = 0;
  double height = 0;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr Point origin() const { return {x, y}; }
  constexpr double right() const { return x + width; }
  constexpr double bottom() const { return y + height; }
  /// The left and top edges belong to the rectangle; the right and bottom ones do not.
  constexpr bool contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
  }
  bool operator==(const Rect&) const = default;
};

/// A rectangle of whole pixels of a bitmap.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Scales, then moves. Nothing on the stage is ever turned or skewed.
struct Matrix {
  double scaleX = 1;
  double scaleY = 1;
  double x = 0;
  double y = 0;

  constexpr Point apply(Point point) const { return {point.x * scaleX + x, point.y * scaleY + y}; }
  bool operator==(const Matrix&) const = default;
};

/// Every screen is laid out for this rectangle, whatever the size of the window.
constexpr Rect kStage{0, 0, 800, 480};

}  // namespace varnel
