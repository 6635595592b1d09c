/*
 * Builds, joins, intersects and transforms rectangles; `between` puts corners given in any order
 * into a rectangle without negative size.
 */
#include "platform/display/geometry.h"

#include <algorithm>
#include <cmath>

namespace varnel {

Rect Rect::between(Point a, Point b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Rect Rect::united(const Rect& other) const {
  if (other.isEmpty()) return *this;
  if (isEmpty()) return other;
  return between({std::min(x, other.x), std::min(y, other.y)},
                 {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

Rect Rect::intersected(const Rect& other) const {
  // An edge can be NaN though the size is not, as with x at minus infinity and infinite width.
  if (isEmpty() || other.isEmpty() || std::isnan(right() + bottom() + other.right() + other.bottom())) return {};
  const Point corner{std::max(x, other.x), std::max(y, other.y)};
  const Rect common{corner.x, corner.y, std::min(right(), other.right()) - corner.x,
                    std::min(bottom(), other.bottom()) - corner.y};
  return common.isEmpty() ? Rect{} : common;
}

Rect Matrix::apply(const Rect& rect) const {
  // Two corners suffice without rotation. A negative scale swaps them: x 0 to 10 at scale -2
  // becomes -20 to 0.
  return Rect::between(apply(rect.origin()), apply(Point{rect.right(), rect.bottom()}));
}

}  // namespace varnel
