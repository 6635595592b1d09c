/*
 * Draws vector figures: filled shapes, gradients and outlines. drawGraphics() skips what lies out
 * of view and hands the rest to drawFigure(), which fills first and lays the line over the fill.
 * traceFigure() only adds an outline to Cairo's current path, already converted to target pixels;
 * the caller then fills or strokes it, or clips by it in the case of a mask. Outlines of plain
 * rectangles and of level or vertical lines are filled bars instead of strokes, which keeps them
 * on whole pixels.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/display/painter.h"

namespace varnel {
namespace {

/// Cairo's fixed-point coordinates hold no more than this safely.
constexpr double kFarthest = 30'000;

bool hasRoundCorners(const Figure& figure) { return figure.cornerEllipse.width > 0 && figure.cornerEllipse.height > 0; }

// True for plain rectangles and for two-point lines that run straight across or down.
bool isUpright(const Figure& figure) {
  if (figure.corners.empty()) return !hasRoundCorners(figure);
  return figure.corners.size() == 2 && (figure.box.width == 0 || figure.box.height == 0);
}

double share(Rgb colour, int shift) { return (colour >> shift & 0xFF) / 255.0; }

// NaN fails the comparison and becomes 0.
double opacity(double alpha) { return alpha > 0 ? std::min(alpha, 1.0) : 0; }

void traceRoundRect(cairo_t* cairo, const Rect& box, Size radius) {
  const std::array<Point, 4> centres{{{box.right() - radius.width, box.bottom() - radius.height},
                                      {box.x + radius.width, box.bottom() - radius.height},
                                      {box.x + radius.width, box.y + radius.height},
                                      {box.right() - radius.width, box.y + radius.height}}};
  cairo_new_sub_path(cairo);
  for (double angle = 0; const Point centre : centres) {
    cairo_save(cairo);
    cairo_translate(cairo, centre.x, centre.y);
    // A unit circle stretched to the radii gives an elliptical corner. cairo_restore then undoes
    // the stretch, so a line drawn later keeps an even width. The straight sides come from
    // cairo_arc, which joins each arc to the one before.
    cairo_scale(cairo, radius.width, radius.height);
    cairo_arc(cairo, 0, 0, 1, angle, angle + std::numbers::pi / 2);
    cairo_restore(cairo);
    angle += std::numbers::pi / 2;
  }
  cairo_close_path(cairo);
}

}  // namespace

void Painter::setColour(Rgb colour, double alpha) {
  cairo_set_source_rgba(cairo_, share(colour, 16), share(colour, 8), share(colour, 0), opacity(alpha) * alpha_);
}

void Painter::setFill(const Figure::Fill& fill) {
  const double top = std::clamp(matrix_.y, -kFarthest, kFarthest);
  const double bottom = std::clamp(matrix_.y + fill.height * matrix_.scaleY, -kFarthest, kFarthest);
  // Without height a gradient has no direction, so the last stop colours the whole figure. This
  // needs at least one stop.
  if (top == bottom) return setColour(fill.stops.back().colour, fill.stops.back().alpha);

  const CairoPattern gradient(cairo_pattern_create_linear(0, top, 0, bottom));
  for (const auto& [position, colour, alpha] : fill.stops) {
    cairo_pattern_add_color_stop_rgba(gradient.get(), position, share(colour, 16), share(colour, 8), share(colour, 0),
                                      opacity(alpha) * alpha_);
  }
  cairo_set_source(cairo_, gradient.get());
}

void Painter::fillRect(const Rect& rect, Rgb colour, double alpha) {
  setColour(colour, alpha);
  tracePixels(pixelsOf(rect));
  cairo_fill(cairo_);
}

void Painter::drawGraphics(const Graphics& graphics) {
  for (const Figure& figure : graphics.figures()) {
    const double reach = figure.line ? figure.line->thickness + 1 : 1;
    if (!pixelsOf(figure.box.grown(reach)).intersected(area_).isEmpty()) drawFigure(figure);
  }
}

void Painter::drawFigure(const Figure& figure) {
  if (figure.fill) {
    setFill(*figure.fill);
    traceFigure(figure, matrix_);
    cairo_fill(cairo_);
  }
  if (!figure.line) return;
  setColour(figure.line->colour, figure.line->alpha);
  if (isUpright(figure)) return drawUprightOutline(figure);

  const double scale = (std::abs(matrix_.scaleX) + std::abs(matrix_.scaleY)) / 2;
  cairo_set_line_width(cairo_, std::max(1.0, figure.line->thickness * scale));
  traceFigure(figure, matrix_);
  cairo_stroke(cairo_);
}

// Four bars that do not overlap, each of a whole number of pixels.
void Painter::drawUprightOutline(const Figure& figure) {
  const Rect middle = pixelsOf(figure.box);
  const double across = std::max(1.0, std::round(figure.line->thickness * std::abs(matrix_.scaleX)));
  const double down = std::max(1.0, std::round(figure.line->thickness * std::abs(matrix_.scaleY)));
  // A box from 10 to 30 with bars 3 wide gives an outer edge from 9 to 32 and an inner one from 12
  // to 29.
  const Rect outer{middle.x - std::floor(across / 2), middle.y - std::floor(down / 2), middle.width + across,
                   middle.height + down};
  const Rect inner{outer.x + across, outer.y + down, outer.width - 2 * across, outer.height - 2 * down};
  // No room is left between the bars, as with a straight line, whose box has no width or height;
  // one rectangle covers it.
  if (inner.isEmpty()) {
    tracePixels(outer);
  } else {
    tracePixels({outer.x, outer.y, outer.width, down});
    tracePixels({outer.x, inner.y, across, inner.height});
    tracePixels({inner.right(), inner.y, across, inner.height});
    tracePixels({outer.x, inner.bottom(), outer.width, down});
  }
  cairo_fill(cairo_);
}

void Painter::traceFigure(const Figure& figure, const Matrix& matrix) {
  if (!figure.corners.empty()) {
    cairo_new_sub_path(cairo_);
    for (const Point corner : figure.corners) {
      const Point at = matrix.apply(corner);
      cairo_line_to(cairo_, std::clamp(at.x, -kFarthest, kFarthest), std::clamp(at.y, -kFarthest, kFarthest));
    }
    cairo_close_path(cairo_);
    return;
  }

  const Rect box = matrix.apply(figure.box).intersected(Rect{}.grown(kFarthest));
  // The ellipse is given by its full width and height, hence the half, and is held to the box: 10
  // in a box 6 wide gives a radius of 3.
  const Size radius{std::min(std::abs(figure.cornerEllipse.width * matrix.scaleX), box.width) / 2,
                    std::min(std::abs(figure.cornerEllipse.height * matrix.scaleY), box.height) / 2};
  constexpr double kSmallestRadius = 0.01;
  // A radius of zero would give cairo_scale a matrix without an inverse, after which the context
  // draws nothing more.
  if (hasRoundCorners(figure) && std::min(radius.width, radius.height) > kSmallestRadius) {
    traceRoundRect(cairo_, box, radius);
  } else {
    tracePixels(wholePixels(box));
  }
}

}  // namespace varnel
