#pragma once

#include <span>
#include <vector>

#include "platform/display/geometry.h"

namespace varnel {

struct GradientStop {
  double position = 0;  ///< From 0 at the top to 1 at the bottom.
  Rgb colour = 0;
  double alpha = 1;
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
};

}  // namespace varnel
