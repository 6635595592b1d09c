#pragma once

#include "platform/display/cairo_handles.h"
#include "platform/display/display_object.h"
#include "platform/display/graphics.h"

namespace varnel {

class TextLayout;

/// Draws display objects into a bitmap, at the bitmap's own resolution. Upright edges are put on whole pixels, which
/// keeps them sharp and leaves no seams. Whatever lies outside the bitmap is dropped before Cairo sees it, since Cairo
/// gives up for good on numbers that it cannot represent.
class Painter {
 public:
  /// `matrix` leads from the coordinates of what is drawn to the target's pixels.
  Painter(BitmapData& target, const Matrix& matrix);

  /// Draws the object in its own coordinates, whatever its place and alpha.
  void drawRoot(const DisplayObject& object);

  /// These draw the content of the object whose turn it is.
  void drawBitmap(const BitmapData& bitmap, bool smoothing);
  void drawGraphics(const Graphics& graphics);
  void fillRect(const Rect& rect, Rgb colour, double alpha);
  /// Draws the lines that fit into `box`.
  void drawText(const TextLayout& layout, Point origin, const Rect& box);

 private:
  void drawChild(const DisplayObject& child);
  void drawPlainly(const DisplayObject& object);
  void drawCachedLook(const DisplayObject& object);
  /// None when the budget has no room for it.
  BitmapPtr renderLook(const DisplayObject& object, const Rect& region) const;
  Matrix maskMatrix(const DisplayObject& object) const;
  void traceMask(const DisplayObject& mask, const Matrix& matrix);

  void drawFigure(const Figure& figure);
  void drawUprightOutline(const Figure& figure);
  void traceFigure(const Figure& figure, const Matrix& matrix);
  void tracePixels(const Rect& pixels);
  void setColour(Rgb colour, double alpha);
  void setFill(const Figure::Fill& fill);
  /// The target's pixels that a rectangle of the present object covers.
  Rect pixelsOf(const Rect& rect) const { return wholePixels(matrix_.apply(rect)); }
  static Rect wholePixels(const Rect& exact);

  CairoSurface surface_;
  CairoContext context_;
  cairo_t* const cairo_;
  const Rect area_;
  /// The size of a stage pixel, by which filters are scaled.
  Size zoom_;
  /// Those of the present object.
  Matrix matrix_;
  double alpha_ = 1;
};

}  // namespace varnel
