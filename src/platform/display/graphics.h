#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/display/geometry.h"

namespace varnel {

struct GradientStop {
  double position = 0;  ///< From 0 at the top to 1 at the bottom.
  Rgb colour = 0;
  double alpha = 1;
};

/// One shape of a drawing.
struct Figure {
  struct Line {
    double thickness = 0;
    Rgb colour = 0;
    double alpha = 1;
  };
  /// One stop is a plain colour.
  struct Fill {
    std::vector<GradientStop> stops;
    double height = 0;
  };

  /// The rectangle, or the box around `corners`.
  Rect box;
  Size cornerEllipse;
  /// Two for a line, more for a polygon, none for a rectangle.
  std::vector<Point> corners;
  std::optional<Line> line;
  std::optional<Fill> fill;
};

/// A vector drawing. Each shape is filled with the fill that is open and outlined in the line style last set. A fill
/// takes the pointer even at alpha 0, and the bounds include the outlines.
class Graphics {
 public:
  /// Forgets the shapes, the fill and the line style.
  void clear();

  /// A thickness of 0 is a hairline.
  void lineStyle(double thickness, Rgb colour, double alpha = 1);
  void beginFill(Rgb colour, double alpha = 1);
  /// A gradient down from y = 0 to y = `height`; the end colours continue beyond.
  void beginGradientFill(std::vector<GradientStop> stops, double height);
  void endFill();

  void drawRect(const Rect& rect);
  void drawRoundRect(const Rect& rect, Size cornerEllipse);
  void drawPolygon(std::span<const Point> corners);
  void drawLine(Point from, Point to);

  const std::vector<Figure>& figures() const { return figures_; }
  Rect bounds() const { return bounds_; }
  bool covers(Point point) const;
  std::uint64_t revision() const { return revision_; }

 private:
  void add(Figure figure);

  std::vector<Figure> figures_;
  std::optional<Figure::Line> line_;
  std::optional<Figure::Fill> fill_;
  Rect bounds_;
  std::uint64_t revision_ = 0;
};

}  // namespace varnel
