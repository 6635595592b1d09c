#pragma once

#include <functional>
#include <vector>

#include "art/canvas/point.h"

namespace varnel::art {

/// An outline as a value, so that one shape can be filled, inked, shifted and used as a clip.
class Path {
 public:
  enum class Verb { Move, Line, Curve, Close };
  struct Step {
    Verb verb;
    Point to;
    Point firstHandle;
    Point secondHandle;
  };

  Path() = default;
  /// Reads SVG path data with the absolute commands M, L, Q, C and Z. Throws on anything else.
  Path(const char* data);

  Path& moveTo(Point to);
  Path& lineTo(Point to);
  Path& bendTo(Point handle, Point to);
  Path& curveTo(Point firstHandle, Point secondHandle, Point to);
  Path& close();
  Path& add(const Path& other);

  Path moved(Point by) const;
  Path scaled(double x, double y) const;
  Path turned(double degrees) const;
  /// Reflected in the upright line through `x`.
  Path mirrored(double x = 0) const;
  /// The closed shape of which this is the half on one side of x = 0.
  Path symmetrical() const;
  /// With every point and handle put through `mapping`.
  Path mapped(const std::function<Point(Point)>& mapping) const;

  const std::vector<Step>& steps() const { return steps_; }

 private:
  std::vector<Step> steps_;
};

Path line(Point from, Point to);
Path polyline(const std::vector<Point>& points);
Path polygon(const std::vector<Point>& corners);
/// An open, smooth line through the points.
Path curve(const std::vector<Point>& points);
/// A closed, smooth outline through the points.
Path blob(const std::vector<Point>& points);
Path rectangle(double x, double y, double width, double height);
Path roundedRectangle(double x, double y, double width, double height, double radius);
Path ellipse(Point centre, double radiusX, double radiusY);
Path circle(Point centre, double radius);
/// A limb or a pole: two round ends joined by straight sides.
Path capsule(Point from, double fromRadius, Point to, double toRadius);
/// A brush stroke or a leaf: pointed at both ends, `width` across the middle and bent towards `handle`.
Path leaf(Point from, Point handle, Point to, double width);

}  // namespace varnel::art
