/*
 * Records shapes together with the line style and fill current when they are drawn, and tests
 * which points they cover. The drawing methods all end in `add`, which stores the figure, widens
 * the bounds and takes a new revision. Later style changes therefore leave earlier shapes alone.
 */
#include "platform/display/graphics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/display/fingerprint.h"

namespace varnel {
namespace {

double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

double distanceToSegment(Point point, Point from, Point to) {
  const Point along = to - from;
  const Point offset = point - from;
  const double square = along.x * along.x + along.y * along.y;
  // The nearest point's place along the segment, from 0 to 1. A segment without length counts as
  // its start point.
  const double share = square > 0 ? std::clamp((offset.x * along.x + offset.y * along.y) / square, 0.0, 1.0) : 0;
  return std::hypot(offset.x - share * along.x, offset.y - share * along.y);
}

bool polygonCovers(const Figure& figure, Point point, double reach) {
  bool inside = false;
  // Starting from the last corner includes the edge that closes the polygon.
  Point from = figure.corners.back();
  for (const Point to : figure.corners) {
    if (figure.line && distanceToSegment(point, from, to) <= reach) return true;
    // Counts the edges to the right of the point; an odd number means inside. Comparing with `>`
    // at both ends counts a corner shared by two edges once and skips level edges.
    if ((from.y > point.y) != (to.y > point.y) && (cross(to - from, point - from) > 0) == (to.y > from.y))
      inside = !inside;
    from = to;
  }
  return inside && figure.fill;
}

bool roundRectContains(const Rect& box, Size ellipse, Point point) {
  if (!box.contains(point)) return false;
  // The ellipse is given by its full width and height, capped to the box, hence the halving.
  const Size radius{std::min(ellipse.width, box.width) / 2, std::min(ellipse.height, box.height) / 2};
  if (radius.width <= 0 || radius.height <= 0) return true;
  // How far the point lies into a corner's zone, or 0 between the corners. With radius 10, a point
  // 4 from both edges gives 6 and 6, and a hypotenuse of 0.85 is covered; 1 from both gives 1.27
  // and is not.
  const double across = std::max({0.0, box.x + radius.width - point.x, point.x - box.right() + radius.width});
  const double down = std::max({0.0, box.y + radius.height - point.y, point.y - box.bottom() + radius.height});
  return std::hypot(across / radius.width, down / radius.height) <= 1;
}

double reachOf(const Figure& figure) { return figure.line ? figure.line->thickness / 2 : 0; }

bool figureCovers(const Figure& figure, Point point) {
  const double reach = reachOf(figure);
  if (!figure.corners.empty()) return polygonCovers(figure, point, reach);
  // Without a fill only the band of the outline counts. A box thinner than the line shrinks to a
  // negative size, which contains nothing, so all of it is covered.
  return roundRectContains(figure.box.grown(reach), figure.cornerEllipse, point) &&
         (figure.fill || !roundRectContains(figure.box.grown(-reach), figure.cornerEllipse, point));
}

}  // namespace

void Graphics::clear() {
  figures_.clear();
  line_.reset();
  fill_.reset();
  bounds_ = {};
  // `newRevision` starts at 1, so 0 stands for an empty drawing.
  revision_ = 0;
}

void Graphics::lineStyle(double thickness, Rgb colour, double alpha) {
  constexpr double kThickest = 255;
  line_ = {thickness > 0 ? std::min(thickness, kThickest) : 0, colour, alpha};
}

void Graphics::beginFill(Rgb colour, double alpha) { beginGradientFill({{0, colour, alpha}}, 0); }

void Graphics::beginGradientFill(std::vector<GradientStop> stops, double height) {
  fill_ = {std::move(stops), height};
  if (fill_->stops.empty()) endFill();
}

void Graphics::endFill() { fill_.reset(); }

void Graphics::drawRect(const Rect& rect) { drawRoundRect(rect, {}); }

void Graphics::drawRoundRect(const Rect& rect, Size cornerEllipse) {
  // A negative size is turned round here: x 5 with width -10 becomes x -5 with width 10.
  add({.box = Rect::between(rect.origin(), {rect.right(), rect.bottom()}),
       .cornerEllipse = cornerEllipse,
       .fill = fill_});
}

void Graphics::drawPolygon(std::span<const Point> corners) {
  if (corners.size() < 2) return;
  const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);
  add({.box = Rect::between({left.x, top.y}, {right.x, bottom.y}),
       .corners = {corners.begin(), corners.end()},
       .fill = corners.size() > 2 ? fill_ : std::nullopt});
}

void Graphics::drawLine(Point from, Point to) { drawPolygon(std::array{from, to}); }

void Graphics::add(Figure figure) {
  figure.line = line_;
  // A shape with neither line nor fill leaves the bounds and the revision as they were.
  if (!figure.line && !figure.fill) return;
  bounds_ = bounds_.united(figure.box.grown(reachOf(figure)));
  figures_.push_back(std::move(figure));
  revision_ = newRevision();
}

bool Graphics::covers(Point point) const {
  return std::ranges::any_of(figures_, [point](const Figure& figure) { return figureCovers(figure, point); });
}

}  // namespace varnel
