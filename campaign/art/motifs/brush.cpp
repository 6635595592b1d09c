/*
 * Builds the outlines that give drawings their hand-made look: tapering brush marks, spirals and
 * stars. A brush mark is made by cutting the spine into short pieces, measuring the way along them
 * and joining the points with capsules whose radii follow the list of widths.
 */
#include "art/motifs/brush.h"

#include <algorithm>

namespace varnel::art {
namespace {

constexpr int kPiecesPerStep = 10;

// Finds the point of a cubic curve by repeated mixing: the four points give three, those give two,
// and those give the one.
Point onCurve(Point from, const Path::Step& step, double share) {
  const Point middle = mix(step.firstHandle, step.secondHandle, share);
  return mix(mix(mix(from, step.firstHandle, share), middle, share),
             mix(middle, mix(step.secondHandle, step.to, share), share), share);
}

std::vector<Point> flattened(const Path& spine) {
  std::vector<Point> points;
  for (const Path::Step& step : spine.steps()) {
    // The first step only sets the start. Each later one adds ten points, so a spine of a start
    // and one curve gives 11. Steps that aren't curves are joined by straight lines, so a spine
    // must be one unbroken line.
    if (points.empty()) {
      points.push_back(step.to);
      continue;
    }
    const Point from = points.back();
    for (double piece = 1; piece <= kPiecesPerStep; ++piece) {
      const double share = piece / kPiecesPerStep;
      points.push_back(step.verb == Path::Verb::Curve ? onCurve(from, step, share) : mix(from, step.to, share));
    }
  }
  return points;
}

// Needs at least one width, and a share from 0 to 1. With 5 widths, a share of 0.3 falls at place
// 1.2, a fifth of the way from the second to the third. At a share of 1 the min keeps the second
// index inside the list.
double widthAt(const std::vector<double>& widths, double share) {
  const double place = share * static_cast<double>(widths.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return std::lerp(widths.at(before), widths[std::min(before + 1, widths.size() - 1)], place - std::floor(place));
}

}  // namespace

Path brushStroke(const Path& spine, const std::vector<double>& widths) {
  const std::vector<Point> points = flattened(spine);
  std::vector<double> travelled{0};
  for (std::size_t i = 1; i < points.size(); ++i) {
    travelled.push_back(travelled.back() + length(points[i] - points[i - 1]));
  }
  Path mark;
  // An empty spine or one without length gives an empty mark; going on would divide by zero.
  if (travelled.back() == 0) return mark;
  // The width goes by distance travelled, not by point number, so short and long steps taper
  // evenly.
  const auto radius = [&](std::size_t i) { return widthAt(widths, travelled[i] / travelled.back()) / 2; };
  for (std::size_t i = 1; i < points.size(); ++i) mark.add(capsule(points[i - 1], radius(i - 1), points[i], radius(i)));
  return mark;
}

Path spiral(double radius, double turns) {
  constexpr int kPointsPerTurn = 10;
  // Rounded to whole steps of 36 degrees: 1.7 turns make 17. It must come to at least 1, as the
  // radius is divided by it.
  const double count = std::round(turns * kPointsPerTurn);
  std::vector<Point> points;
  for (double i = 0; i <= count; ++i) points.push_back(polar(radius * i / count, 360 * i / kPointsPerTurn));
  return curve(points);
}

Path star(int points, double outerRadius, double innerRadius) {
  std::vector<Point> corners;
  corners.reserve(2 * points);
  for (int i = 0; i < 2 * points; ++i) {
    // Outer and inner corners alternate, and the -90 turns the first one upwards.
    corners.push_back(polar(i % 2 == 0 ? outerRadius : innerRadius, 180.0 * i / points - 90));
  }
  return polygon(corners);
}

}  // namespace varnel::art
