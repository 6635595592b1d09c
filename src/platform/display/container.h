#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/graphics.h"

namespace varnel {

/// Owns its children, which lie over its own drawing with the first at the back. The pointer's target is the frontmost
/// container, text field or button under it: a bitmap or a shape counts as its parent.
class Container : public DisplayObject {
 public:
  ~Container() override;

  Graphics graphics;
  /// The desktop shows a hand over this container.
  bool handCursor = false;

  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

  /// Puts the child in front. A child that has a parent, this one included, is moved without being disposed.
  void addChild(std::shared_ptr<DisplayObject> child);

  /// Makes a child and puts it in front.
  template <class T, class... Arguments>
  std::shared_ptr<T> add(Arguments&&... arguments) {
    auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    addChild(child);
    return child;
  }

  /// An object that is no child of this container is left alone.
  virtual std::shared_ptr<DisplayObject> removeChild(DisplayObject& child);
  virtual std::shared_ptr<DisplayObject> removeChildAt(std::size_t index);
  void setChildIndex(DisplayObject& child, std::size_t index);

  Rect bounds() const override;
  std::span<const std::shared_ptr<DisplayObject>> shownChildren() const override { return children_; }
  void paint(Painter& painter) const override;
  void describeContent(Fingerprint& fingerprint) const override;
  bool covers(Point point) const override { return graphics.covers(point); }

 private:
  std::shared_ptr<DisplayObject> detach(DisplayObject& child);

  std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace varnel
