#pragma once

#include <utility>

#include "platform/display/bitmap_data.h"
#include "platform/display/display_object.h"

namespace varnel {

/// Shows a picture, and takes the pointer over its whole rectangle.
class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(BitmapPtr picture = nullptr) : bitmapData(std::move(picture)) {}

  BitmapPtr bitmapData;
  /// Off, the picture is scaled by nearest pixel.
  bool smoothing = false;

  Rect bounds() const override;
  void paint(Painter& painter) const override;
  void describeContent(Fingerprint& fingerprint) const override;
  bool covers(Point point) const override { return bounds().contains(point); }
};

}  // namespace varnel
