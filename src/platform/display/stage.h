#pragma once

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
  Point pointer() const;
  Point pointerIn(const DisplayObject& object) const { return object.globalToLocal(pointer()); }

  /// Registers `listener` on `object` for `Event::ENTER_FRAME`. It runs on every frame until it is unregistered there,
  /// whether or not the object is shown or attached. May be called from the object's constructor.
  void addFrameListener(DisplayObject& object, Listener listener);

  void enterFrame();
  void pointerMove(Point position);
  /// A press, a release and a turn of the wheel each begin with a move to their place.
  void pointerDown(Point position);
  void pointerUp(Point position);
  void wheel(Point position, int notches);
  /// Whether the pointer is over a button, a link or a container that asks for a hand.
  bool wantsHandCursor() const;

  /// Every text field that shows, back to front.
  std::vector<ShownText> shownTexts() const;
};

}  // namespace varnel
