#pragma once

#include <memory>

#include "platform/display/display_object.h"

namespace varnel {

/// Shows one of three pictures, by what the pointer is doing to it. It is the target of the pointer over its hit-test
/// state, whichever picture shows.
class StateButton : public DisplayObject {
 public:
  std::shared_ptr<DisplayObject> upState;
  std::shared_ptr<DisplayObject> overState;
  std::shared_ptr<DisplayObject> downState;
  std::shared_ptr<DisplayObject> hitTestState;

  /// The bounds of the state that shows.
  Rect bounds() const override;
  std::span<const std::shared_ptr<DisplayObject>> shownChildren() const override;

 private:
  friend class Stage;

  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace varnel
