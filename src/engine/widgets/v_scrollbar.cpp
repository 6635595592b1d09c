/*
 * Shows content through a masked window and leaves its movement to two `ScrollAxis` objects, one
 * for each direction, which share one `pace_`. On each frame `step` lets them follow the content's
 * size and then advance. A press is offered to both axes, and if either takes hold, listeners on
 * the stage pass on the pointer's moves until it is released, even outside this sprite.
 */
#include "engine/widgets/v_scrollbar.h"

#include <utility>

#include "engine/display/v_display.h"

namespace varnel {
namespace {

constexpr Ink kInvisible = Ink::filled(0xFFFFFF, 0);
constexpr Ink kMask = Ink::filled(0xFFFFFF);
constexpr Ink kFrame = Ink::outline(0x999999, 1, 2);

}  // namespace

VScrollbar::VScrollbar(Stage& stage, std::shared_ptr<DisplayObject> content, Size window, int barWidth,
                       bool horizontalAllowed)
    : stage_(stage),
      content_(std::move(content)),
      window_{0, 0, window.width, window.height},
      horizontalAllowed_(horizontalAllowed),
      vertical_(Orientation::Vertical, *this, *content_, window, barWidth, pace_),
      horizontal_(Orientation::Horizontal, *this, *content_, window, barWidth, pace_) {
  // The invisible rectangle takes the wheel wherever the content leaves the window empty.
  const auto layer = add<VSprite>();
  VDisplay::drawRect(layer->graphics, window_, kInvisible);
  layer->addChild(content_);
  layer->addEventListener(Event::WHEEL, [this](const Event& event) { vertical_.wheel(event.delta); });

  const auto windowMask = add<VShape>();
  VDisplay::drawRect(windowMask->graphics, window_, kMask);
  content_->setMask(windowMask);

  addEventListener(Event::POINTER_DOWN, [this] { press(); });
  stage.addFrameListener(*this, [this] { step(); });
}

void VScrollbar::setLine(bool shown) {
  // `frame_` itself records whether the frame is shown, so repeated calls with the same value
  // change nothing.
  if (shown && !frame_) {
    frame_ = add<VSprite>();
    VDisplay::drawRect(frame_->graphics, window_, kFrame);
  } else if (!shown && frame_) {
    std::exchange(frame_, nullptr)->removeFromParent();
  }
}

int VScrollbar::scrollY() const { return toInteger(vertical_.position()); }

void VScrollbar::setScrollY(int y) { vertical_.jumpTo(y); }

void VScrollbar::scrollToTop() { vertical_.jumpTo(0); }

void VScrollbar::scrollToBottom() { vertical_.jumpToEnd(); }

void VScrollbar::scrollToLeft() { horizontal_.jumpTo(0); }

void VScrollbar::scrollToRight() { horizontal_.jumpToEnd(); }

void VScrollbar::die() {
  // The hold's listeners sit on the stage and not on this sprite, so they have to be taken off
  // separately.
  release();
  vertical_.removeBar();
  horizontal_.removeBar();
  setLine(false);
  VSprite::die();
}

void VScrollbar::step() {
  // The sizes are brought up to date before the axes move. Without permission the horizontal axis
  // never learns of wide content here.
  if (horizontalAllowed_) horizontal_.followContentSize();
  vertical_.followContentSize();
  vertical_.step();
  horizontal_.step();
}

void VScrollbar::press() {
  const Point pointer = stage_.pointerIn(*this);
  // Each axis must see the press, so the calls are not joined by `||`, which would skip the second
  // once the first took hold.
  const bool holdsVertical = vertical_.press(pointer);
  const bool holdsHorizontal = horizontal_.press(pointer);
  // A further press during a hold must not register the stage listeners twice.
  if (hold_ || !(holdsVertical || holdsHorizontal)) return;

  // The listeners are stored because removing them later takes the same objects that were added.
  hold_ = Hold{weakly(*this, &VScrollbar::drag), weakly(*this, &VScrollbar::release)};
  stage_.addEventListener(Event::POINTER_MOVE, hold_->moved);
  stage_.addEventListener(Event::POINTER_UP, hold_->released);
}

void VScrollbar::drag() {
  const Point pointer = stage_.pointerIn(*this);
  vertical_.drag(pointer);
  horizontal_.drag(pointer);
}

void VScrollbar::release() {
  // Without a hold there is nothing to end, so `die` can call this at any time.
  if (!hold_) return;
  stage_.removeEventListener(Event::POINTER_MOVE, hold_->moved);
  stage_.removeEventListener(Event::POINTER_UP, hold_->released);
  hold_.reset();
  vertical_.release();
  horizontal_.release();
}

}  // namespace varnel
