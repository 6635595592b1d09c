#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/container.h"

namespace varnel {

struct ShownText {
  Rect place;  ///< The field's box in stage pixels.
  std::string text;
};

/// The root of the display list, through which the host delivers frames and the pointer. Where nothing else takes the
/// pointer, the stage does.
class Stage : public Container {
 public:
  /// The last known position, in stage pixels.
  Point pointer() const { return pointer_.value_or(Point{}); }
  Point pointerIn(const DisplayObject& object) const { return object.globalToLocal(pointer()); }

  /// Registers `listener` on `object` for `Event::ENTER_FRAME`. It runs on every frame until it is unregistered there,
  /// whether or not the object is shown or attached. May be called from the object's constructor.
  void addFrameListener(DisplayObject& object, Listener listener);

  void enterFrame();
  void pointerMove(Point position);
  /// A press and a turn of the wheel begin with a move to their place, as does a release somewhere else.
  void pointerDown(Point position);
  void pointerUp(Point position);
  void wheel(Point position, int notches);
  /// Whether the pointer is over a button, a link or a container that asks for a hand.
  bool wantsHandCursor() const;

  /// Every text field that shows, back to front.
  std::vector<ShownText> shownTexts() const;

 private:
  /// Finds what is under the pointer now, and tells what it has left and entered.
  std::shared_ptr<DisplayObject> updateHover();
  void send(DisplayObject& target, EventType type, int delta = 0);

  /// None until the pointer has first been seen.
  std::optional<Point> pointer_;
  /// The pointer's target and its ancestors.
  std::vector<std::weak_ptr<DisplayObject>> hovered_;
  std::weak_ptr<DisplayObject> pressed_;
  std::vector<std::weak_ptr<DisplayObject*>> frameListeners_;
};

}  // namespace varnel
