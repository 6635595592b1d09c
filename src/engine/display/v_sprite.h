#pragma once

#include <vector>

#include "engine/display/engine_object.h"
#include "platform/display/bitmap_data.h"

namespace varnel {

/// A container that disposes every child that it removes.
class BaseSprite : public EngineObject<Container>, public ISprite {
 public:
  /// Disposes the child, then detaches it.
  std::shared_ptr<DisplayObject> removeChild(DisplayObject& child) override;
  /// Detaches the child, then disposes it.
  std::shared_ptr<DisplayObject> removeChildAt(std::size_t index) override;
  /// From the back to the front. A child that is added meanwhile stays.
  void removeAllChild() override;

  /// Drops the drawing, the children and the listeners. The container stays attached.
  void die() override;

 private:
  /// The children whose `die` is running.
  std::vector<const DisplayObject*> leaving_;
};

/// The container behind every layer, window, map and widget.
class VSprite : public BaseSprite {
 public:
  /// Pictures that are released with the container.
  std::vector<BitmapPtr> disposeList;

  void die() override;
};

}  // namespace varnel
