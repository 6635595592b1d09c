/*
 * Disposes children as they leave a container, and whole subtrees with it. An engine object
 * disposes itself through its `die`, while a plain container has its children disposed and
 * detached one by one. The two recurse into each other until the tree is empty.
 */
#include "engine/display/v_sprite.h"

#include <algorithm>

#include "engine/display/v_image.h"

namespace varnel {
namespace {

/// Children that are added meanwhile stay, and those that leave meanwhile are passed over.
void removeChildren(Container& container, void (*remove)(Container&, DisplayObject&)) {
  const auto children = container.children();
  for (const auto& child : children) {
    if (child->parent() == &container) remove(container, *child);
  }
}

void dispose(DisplayObject& object) {
  // The engine type is asked for first, since a sprite is also a container and its own `die` must
  // run.
  if (auto* engineObject = dynamic_cast<IDie*>(&object)) {
    engineObject->die();
  } else if (auto* plain = dynamic_cast<Container*>(&object)) {
    removeChildren(*plain, [](Container& container, DisplayObject& child) {
      dispose(child);
      container.removeChild(child);
    });
  }
}

}  // namespace

std::shared_ptr<DisplayObject> BaseSprite::removeChild(DisplayObject& child) {
  auto removed = shared(child);
  if (child.parent() != this) return removed;

  // The child's `die` may remove the child again, or dispose this container and drop its last owner.
  const auto keepAlive = weak_from_this().lock();
  // A child whose `die` calls `removeFromParent` comes back here. Being listed, it is only
  // detached, which stops an endless recursion.
  if (std::ranges::find(leaving_, &child) == leaving_.end()) {
    leaving_.push_back(&child);
    dispose(child);
    std::erase(leaving_, &child);
  }
  Container::removeChild(child);
  return removed;
}

std::shared_ptr<DisplayObject> BaseSprite::removeChildAt(std::size_t index) {
  // Already detached, the child finds no parent if its `die` tries to remove it.
  auto removed = Container::removeChildAt(index);
  if (removed) dispose(*removed);
  return removed;
}

void BaseSprite::removeAllChild() {
  const auto keepAlive = weak_from_this().lock();
  removeChildren(*this, [](Container& container, DisplayObject& child) { container.removeChild(child); });
}

void BaseSprite::die() {
  const auto keepAlive = weak_from_this().lock();
  removeAllChild();
  removeAllEventListener();
  graphics.clear();
}

void VSprite::die() {
  const auto keepAlive = weak_from_this().lock();
  BaseSprite::die();
  // Released last, when the children that may show these pictures have been removed.
  releasePictures(disposeList);
}

}  // namespace varnel
