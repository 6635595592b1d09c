#pragma once

#include "engine/display/engine_object.h"
#include "platform/display/bitmap.h"

namespace varnel {

class VBitmap : public EngineObject<Bitmap> {
 public:
  using EngineObject::EngineObject;

  /// True while the picture is shared. False, `die` releases it.
  bool save = true;

  /// Whether the picture has a pixel that is not fully transparent at this point of its own grid.
  bool inHitPoint(Point point) const;

  void die() override;
};

/// Adds a picture at its own size.
std::shared_ptr<VBitmap> addPicture(Container& parent, BitmapPtr picture, Point at);
/// Adds a picture scaled to fill `place`.
std::shared_ptr<VBitmap> addScaledPicture(Container& parent, BitmapPtr picture, const Rect& place);

}  // namespace varnel
