/*
 * Keeps an ordered list of children and each child's pointer back to its parent, and changes the
 * two in step: a child points here exactly while the list holds it. Removals and moves share one
 * private step, which relies on that when it looks the child up.
 */
#include "platform/display/container.h"

#include <algorithm>

#include "platform/display/painter.h"

namespace varnel {

Container::~Container() {
  // A child may have other owners and outlive this container, so its pointer back must not dangle.
  for (const auto& child : children_) child->parent_ = nullptr;
}

void Container::addChild(std::shared_ptr<DisplayObject> child) {
  if (child->parent_) child->parent_->detach(*child);
  child->parent_ = this;
  children_.push_back(std::move(child));
}

std::shared_ptr<DisplayObject> Container::detach(DisplayObject& child) {
  if (child.parent_ != this) return nullptr;
  const auto found = std::ranges::find(children_, &child, &std::shared_ptr<DisplayObject>::get);
  std::shared_ptr<DisplayObject> detached = std::move(*found);
  children_.erase(found);
  child.parent_ = nullptr;
  return detached;
}

std::shared_ptr<DisplayObject> Container::removeChild(DisplayObject& child) { return detach(child); }

std::shared_ptr<DisplayObject> Container::removeChildAt(std::size_t index) {
  return index < children_.size() ? detach(*children_[index]) : nullptr;
}

void Container::setChildIndex(DisplayObject& child, std::size_t index) {
  // The index counts places after the child is taken out: with A, B, C, moving A to 2 leaves B, C
  // and inserts at the end.
  if (index >= children_.size() || children_[index].get() == &child) return;
  std::shared_ptr<DisplayObject> moved = detach(child);
  if (!moved) return;
  child.parent_ = this;
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(moved));
}

Rect Container::bounds() const {
  Rect all = graphics.bounds();
  for (const auto& child : children_) all = all.united(child->matrix().apply(child->bounds()));
  return all;
}

void Container::paint(Painter& painter) const { painter.drawGraphics(graphics); }

void Container::describeContent(Fingerprint& fingerprint) const { fingerprint.add(graphics.revision()); }

}  // namespace varnel
