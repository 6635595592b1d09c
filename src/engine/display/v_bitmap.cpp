/*
 * Tests a point against a picture's pixels, disposes bitmaps, and adds pictures to a container.
 * Scaling builds on plain adding and then sets the size.
 */
#include "engine/display/v_bitmap.h"

#include <utility>

namespace varnel {

bool VBitmap::inHitPoint(Point point) const {
  if (!bitmapData) return false;
  // Cutting toward zero puts everything above -1 in the first row or column.
  const bool inside = point.x > -1 && point.x < bitmapData->width() && point.y > -1 && point.y < bitmapData->height();
  // The mask keeps only the alpha bits, so a coloured pixel of alpha 0 is a miss.
  return inside && (bitmapData->pixel(toInteger(point.x), toInteger(point.y)) & opaque(0)) != 0;
}

void VBitmap::die() {
  removeAllEventListener();
  // Other holders still draw a shared picture, so its pixels stay.
  if (!save && bitmapData) bitmapData->dispose();
}

std::shared_ptr<VBitmap> addPicture(Container& parent, BitmapPtr picture, Point at) {
  auto bitmap = parent.add<VBitmap>(std::move(picture));
  bitmap->moveTo(at);
  return bitmap;
}

std::shared_ptr<VBitmap> addScaledPicture(Container& parent, BitmapPtr picture, const Rect& place) {
  auto bitmap = addPicture(parent, std::move(picture), place.origin());
  bitmap->setWidth(place.width);
  bitmap->setHeight(place.height);
  return bitmap;
}

}  // namespace varnel
