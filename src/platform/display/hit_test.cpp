/*
 * Finds the object that a pointer event at a stage point goes to. `hit` rules out hidden objects,
 * masks and points outside an object's mask, then `frontmostAt` searches the children and the
 * object's own content, the two calling each other down the tree.
 */
#include "platform/display/hit_test.h"

#include "platform/display/container.h"
#include "platform/display/state_button.h"
#include "platform/display/text_field.h"

namespace varnel {
namespace {

bool takesEvents(const DisplayObject& object) {
  return dynamic_cast<const Container*>(&object) || dynamic_cast<const TextField*>(&object) ||
         dynamic_cast<const StateButton*>(&object);
}

/// `local` is the point in the object's own coordinates.
DisplayObject* frontmostAt(DisplayObject& object, Point local, Point onStage);

DisplayObject* hit(DisplayObject& object, Point inParent, Point onStage) {
  if (!object.visible || object.isMask()) return nullptr;
  const auto mask = object.mask();
  // Calls `frontmostAt` directly, as `hit` turns down every object that serves as a mask.
  if (mask && !frontmostAt(*mask, mask->globalToLocal(onStage), onStage)) return nullptr;
  return frontmostAt(object, object.matrix().inverse().apply(inParent), onStage);
}

DisplayObject* frontmostAt(DisplayObject& object, Point local, Point onStage) {
  if (const auto* button = dynamic_cast<const StateButton*>(&object)) {
    // The hit state alone decides for a button, and the button itself is the target.
    return button->hitTestState && hit(*button->hitTestState, local, onStage) ? &object : nullptr;
  }
  const auto children = object.shownChildren();
  // Later children are in front, so they are asked first.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    DisplayObject* found = hit(**child, local, onStage);
    // A find that takes no events is replaced by its parent.
    if (found) return takesEvents(*found) ? found : &object;
  }
  return object.covers(local) ? &object : nullptr;
}

}  // namespace

DisplayObject* pointerTarget(DisplayObject& root, Point point) { return hit(root, point, point); }

}  // namespace varnel
