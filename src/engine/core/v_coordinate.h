#pragma once

#include <compare>
#include <string>

#include "engine/core/number.h"
#include "platform/display/geometry.h"

namespace varnel {

/// A pair of integers: a pixel, a tile, a node or an offset. Its arithmetic wraps, since scripts may give any number.
struct VCoordinate {
  int x = 0;
  int y = 0;

  static VCoordinate of(Point point) { return {toInteger(point.x), toInteger(point.y)}; }
  constexpr Point point() const { return {static_cast<double>(x), static_cast<double>(y)}; }
  /// "12,-5".
  std::string toString() const;

  auto operator<=>(const VCoordinate&) const = default;
  friend constexpr VCoordinate operator+(VCoordinate a, VCoordinate b) {
    return wrapped(0LL + a.x + b.x, 0LL + a.y + b.y);
  }
  friend constexpr VCoordinate operator-(VCoordinate a, VCoordinate b) {
    return wrapped(0LL + a.x - b.x, 0LL + a.y - b.y);
  }
  friend constexpr VCoordinate operator*(VCoordinate a, int factor) {
    return wrapped(1LL * a.x * factor, 1LL * a.y * factor);
  }
  /// Cuts toward zero. The divisor is positive.
  friend constexpr VCoordinate operator/(VCoordinate a, int divisor) { return {a.x / divisor, a.y / divisor}; }

 private:
  static constexpr VCoordinate wrapped(long long x, long long y) { return {static_cast<int>(x), static_cast<int>(y)}; }
};

}  // namespace varnel
