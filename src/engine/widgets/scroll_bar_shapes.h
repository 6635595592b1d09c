#pragma once

#include <memory>

#include "engine/display/v_shape.h"

namespace varnel {

enum class Orientation { Vertical, Horizontal };

/// The measures and the look of one bar of a scroll view. "Along" runs with the bar, "across" at right angles to it.
struct ScrollBarShapes {
  Orientation orientation = Orientation::Vertical;
  double length = 0;
  /// Also the side of the arrow box at each end.
  double breadth = 0;

  double along(Point point) const { return orientation == Orientation::Vertical ? point.y : point.x; }
  double across(Point point) const { return orientation == Orientation::Vertical ? point.x : point.y; }
  Point point(double alongBar, double acrossBar) const {
    return orientation == Orientation::Vertical ? Point{acrossBar, alongBar} : Point{alongBar, acrossBar};
  }

  /// The same for any size of content.
  double thumbLength() const { return 1.5 * breadth; }
  /// How far the thumb can move between the arrow boxes.
  double travel() const { return length - 2 * breadth - thumbLength(); }

  std::shared_ptr<VShape> newTrack() const;
  std::shared_ptr<VShape> newThumb() const;
};

}  // namespace varnel
