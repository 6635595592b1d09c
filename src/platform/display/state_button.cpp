/*
 * Derives the shown picture and the bounds from two flags that the stage sets; a press held
 * outside the button shows upState.
 */
#include "platform/display/state_button.h"

namespace varnel {

std::span<const std::shared_ptr<DisplayObject>> StateButton::shownChildren() const {
  const std::shared_ptr<DisplayObject>& state = !hovered_ ? upState : pressed_ ? downState : overState;
  return {&state, state ? 1U : 0U};
}

Rect StateButton::bounds() const {
  const auto shown = shownChildren();
  return shown.empty() ? Rect{} : shown[0]->matrix().apply(shown[0]->bounds());
}

}  // namespace varnel
