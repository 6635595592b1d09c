/*
 * Declares a display object that is nothing but its drawing: bounds and hit tests go straight to
 * the public graphics, which callers change directly.
 */
#pragma once

#include "platform/display/display_object.h"
#include "platform/display/graphics.h"

namespace varnel {

/// A vector drawing without children.
class Shape : public DisplayObject {
 public:
  Graphics graphics;

  Rect bounds() const override { return graphics.bounds(); }
  void paint(Painter& painter) const override;
  void describeContent(Fingerprint& fingerprint) const override;
  bool covers(Point point) const override { return graphics.covers(point); }
};

}  // namespace varnel
