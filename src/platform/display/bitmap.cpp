/*
 * Gives a shared picture its place in the display tree, where a null picture has empty bounds,
 * paints nothing and counts as revision 0.
 */
#include "platform/display/bitmap.h"

#include "platform/display/painter.h"

namespace varnel {

Rect Bitmap::bounds() const {
  return bitmapData ? Rect{0, 0, 1.0 * bitmapData->width(), 1.0 * bitmapData->height()} : Rect{};
}

void Bitmap::paint(Painter& painter) const {
  if (bitmapData) painter.drawBitmap(*bitmapData, smoothing);
}

void Bitmap::describeContent(Fingerprint& fingerprint) const {
  fingerprint.add(bitmapData ? bitmapData->revision() : 0, smoothing);
}

}  // namespace varnel
