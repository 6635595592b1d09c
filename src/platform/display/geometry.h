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
  /// True as well for a size that is not a number.
  constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
  constexpr Rect grown(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
  }
  /// The rectangle between two opposite corners.
  static Rect between(Point a, Point b);
  /// An empty rectangle adds nothing.
  Rect united(const Rect& other) const;
  Rect intersected(const Rect& other) const;
  bool operator==(const Rect&) const = default;
  friend constexpr Rect operator+(const Rect& rect, Point shift) {
    return {rect.x + shift.x, rect.y + shift.y, rect.width, rect.height};
  }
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
  /// The smallest rectangle around the image of `rect`.
  Rect apply(const Rect& rect) const;
  /// First `inner`, then this one.
  constexpr Matrix after(const Matrix& inner) const {
    return {scaleX * inner.scaleX, scaleY * inner.scaleY, inner.x * scaleX + x, inner.y * scaleY + y};
  }
  /// Infinite where a scale is 0.
  constexpr Matrix inverse() const { return {1 / scaleX, 1 / scaleY, -x / scaleX, -y / scaleY}; }
  bool operator==(const Matrix&) const = default;
};

/// Every screen is laid out for this rectangle, whatever the size of the window.
constexpr Rect kStage{0, 0, 800, 480};

}  // namespace varnel
