/*
 * Does the plane geometry of the drawing code, with points serving as vectors too. Angles come in
 * and go out in degrees, and radians appear just inside the trigonometry. As y grows downwards on
 * the screen, the usual rotation formula turns clockwise.
 */
#pragma once

#include <cmath>
#include <numbers>

namespace varnel::art {

struct Point {
  double x = 0;
  double y = 0;
};

constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point operator*(Point point, double factor) { return {point.x * factor, point.y * factor}; }
// The share may go beyond 1: a share of 2 lands as far past `to` as `from` lies before it.
constexpr Point mix(Point from, Point to, double share) { return from + (to - from) * share; }

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }

inline double length(Point point) { return std::hypot(point.x, point.y); }

/// Angles are in degrees throughout the art, clockwise on the screen, with 0 pointing right.
inline Point rotated(Point point, double degrees) {
  const double cosine = std::cos(radians(degrees));
  const double sine = std::sin(radians(degrees));
  return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

inline Point polar(double radius, double degrees) { return rotated({radius, 0}, degrees); }

// The result lies between -180 and 180, so (0,1), straight down, gives 90.
inline double angleOf(Point point) { return std::atan2(point.y, point.x) * 180 / std::numbers::pi; }

}  // namespace varnel::art
