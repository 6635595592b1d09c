/*
 * Builds outlines as lists of steps and derives new outlines from old ones. Bends, quarter circles
 * and splines are turned into cubic curves as they are added, so a transform has nothing but
 * points and handles to map. The building methods change the path and return it for chaining,
 * while the transforms work on a copy. The shape functions rest on one another: a circle is an
 * ellipse, and an ellipse is a stretched rounded rectangle.
 */
#include "art/canvas/path.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

namespace varnel::art {
namespace {

/// How far along its tangents the handles of a quarter circle lie.
constexpr double kQuarterHandle = 0.5522847498;

/// A Catmull-Rom spline through the points.
Path spline(const std::vector<Point>& points, bool closed) {
  const int count = static_cast<int>(points.size());
  if (count == 0) return {};
  // A closed spline wraps its indices, so -1 is the last point. An open one repeats its end
  // points, which gives the first and last spans the neighbour they lack.
  const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  Path path;
  path.moveTo(at(0));
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    // Each handle lies a sixth of the way along the line between the neighbours of its point. For
    // an open spline through (0,0), (6,0) and (12,6), the first span has the handles (1,0) and
    // (4,-1).
    path.curveTo(at(i) + (at(i + 1) - at(i - 1)) * (1.0 / 6), at(i + 1) - (at(i + 2) - at(i)) * (1.0 / 6), at(i + 1));
  }
  return closed ? path.close() : path;
}

/// Carries a path a quarter of the way round `centre`, from one radius to the next.
void addQuarter(Path& path, Point centre, Point from, Point to) {
  // `from` and `to` are spokes measured from the centre, at right angles and of any length. The
  // path must already stand at `centre + from`.
  path.curveTo(centre + from + to * kQuarterHandle, centre + to + from * kQuarterHandle, centre + to);
}

}  // namespace

// Every command needs its own letter. In "M0,0 5,5" the second pair is not taken as a line: its
// first digit is read as a verb, and the constructor throws.
Path::Path(const char* data) {
  std::string text = data;
  std::ranges::replace(text, ',', ' ');
  std::istringstream input(text);
  const auto fail = [data] { throw std::invalid_argument(std::string("malformed path: ") + data); };
  const auto point = [&] {
    Point read;
    if (!(input >> read.x >> read.y)) fail();
    return read;
  };
  for (char verb = 0; input >> verb;) {
    // Handled before any coordinates are read, because Z has none and the other commands start
    // with a pair.
    if (verb == 'Z') {
      close();
      continue;
    }
    const Point first = point();
    if (verb == 'M') {
      moveTo(first);
    } else if (verb == 'L') {
      lineTo(first);
    } else if (verb == 'Q') {
      bendTo(first, point());
    } else if (verb == 'C') {
      // Read in a statement of its own because C++ does not fix the order in which arguments are
      // evaluated. Two reads inside the call could swap the handle and the end point.
      const Point second = point();
      curveTo(first, second, point());
    } else {
      fail();
    }
  }
}

Path& Path::moveTo(Point to) {
  steps_.push_back({Verb::Move, to});
  return *this;
}

Path& Path::lineTo(Point to) {
  // The first point of an empty path becomes a move, so loops such as the one in `polyline` need
  // no special start.
  steps_.push_back({steps_.empty() ? Verb::Move : Verb::Line, to});
  return *this;
}

Path& Path::bendTo(Point handle, Point to) {
  const Point from = steps_.empty() ? handle : steps_.back().to;
  // A quadratic bend equals a cubic whose handles lie two thirds of the way to the single handle.
  // From (0,0) by (3,3) to (6,0), they are (2,2) and (4,2).
  return curveTo(mix(from, handle, 2.0 / 3), mix(to, handle, 2.0 / 3), to);
}

Path& Path::curveTo(Point firstHandle, Point secondHandle, Point to) {
  steps_.push_back({Verb::Curve, to, firstHandle, secondHandle});
  return *this;
}

Path& Path::close() {
  steps_.push_back({Verb::Close});
  return *this;
}

Path& Path::add(const Path& other) {
  steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
  return *this;
}

Path Path::mapped(const std::function<Point(Point)>& mapping) const {
  Path result = *this;
  for (Step& step : result.steps_) {
    step = {step.verb, mapping(step.to), mapping(step.firstHandle), mapping(step.secondHandle)};
  }
  return result;
}

Path Path::moved(Point by) const {
  return mapped([by](Point point) { return point + by; });
}

Path Path::scaled(double x, double y) const {
  return mapped([x, y](Point point) { return Point{point.x * x, point.y * y}; });
}

Path Path::turned(double degrees) const {
  return mapped([degrees](Point point) { return rotated(point, degrees); });
}

// With x = 5, a point at 3 goes to -3 and then to 7, as far beyond the line as it was before it.
Path Path::mirrored(double x) const { return scaled(-1, 1).moved({2 * x, 0}); }

// Joins the end of this half to the end of its mirror image, then walks the image backwards to the
// start. The half must be one open run that begins with a move.
Path Path::symmetrical() const {
  if (steps_.empty()) return {};
  const std::vector<Step> other = mirrored().steps_;
  Path whole = *this;
  whole.lineTo(other.back().to);
  for (std::size_t i = other.size() - 1; i > 0; --i) {
    // Step i ran from point i - 1 to point i, so in reverse it ends at i - 1 and its handles
    // change places.
    whole.steps_.push_back({other[i].verb, other[i - 1].to, other[i].secondHandle, other[i].firstHandle});
  }
  return whole.close();
}

Path line(Point from, Point to) { return polyline({from, to}); }

Path polyline(const std::vector<Point>& points) {
  Path path;
  for (const Point point : points) path.lineTo(point);
  return path;
}

Path polygon(const std::vector<Point>& corners) { return polyline(corners).close(); }

Path curve(const std::vector<Point>& points) { return spline(points, false); }

Path blob(const std::vector<Point>& points) { return spline(points, true); }

Path rectangle(double x, double y, double width, double height) {
  return polygon({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}});
}

Path roundedRectangle(double x, double y, double width, double height, double radius) {
  const double left = x + radius;
  const double right = x + width - radius;
  const double top = y + radius;
  const double bottom = y + height - radius;
  Path path;
  Point spoke{0, -radius};
  for (const Point centre : {Point{right, top}, Point{right, bottom}, Point{left, bottom}, Point{left, top}}) {
    // A quarter turn clockwise: the spoke points up, right, down and then left, in step with the
    // order of the corners.
    const Point next{-spoke.y, spoke.x};
    addQuarter(path.lineTo(centre + spoke), centre, spoke, next);
    spoke = next;
  }
  return path.close();
}

Path ellipse(Point centre, double radiusX, double radiusY) {
  // With radius 1 a square of side 2 has no straight sides left, so it is a unit circle ready to
  // be stretched.
  return roundedRectangle(-1, -1, 2, 2, 1).scaled(radiusX, radiusY).moved(centre);
}

Path circle(Point centre, double radius) { return ellipse(centre, radius, radius); }

Path capsule(Point from, double fromRadius, Point to, double toRadius) {
  // Built lying along the x axis and turned into place at the end. It rounds the left end from
  // bottom to top, crosses to the right end and rounds that, and `close` draws the last side.
  const Point end{length(to - from), 0};
  Path path;
  path.moveTo({0, fromRadius});
  addQuarter(path, {}, {0, fromRadius}, {-fromRadius, 0});
  addQuarter(path, {}, {-fromRadius, 0}, {0, -fromRadius});
  path.lineTo({end.x, -toRadius});
  addQuarter(path, end, {0, -toRadius}, {toRadius, 0});
  addQuarter(path, end, {toRadius, 0}, {0, toRadius});
  return path.close().turned(angleOf(to - from)).moved(from);
}

Path leaf(Point from, Point handle, Point to, double width) {
  // Each edge reaches half as far out as its handle. Shifting the handles by `width` to either
  // side thus moves the edges by half of it, and the middle is `width` across.
  const Point across = polar(width, angleOf(to - from) + 90);
  return Path().moveTo(from).bendTo(handle + across, to).bendTo(handle - across, from).close();
}

}  // namespace varnel::art
