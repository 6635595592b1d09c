/*
 * Scrolls content along one axis with steps that slow down. Wheel, arrows and thumb set a heading,
 * a target and a first speed; each `step` then moves the content until it reaches the target or
 * runs out of room. Positions are offsets of the content, so scrolling on makes them smaller.
 * `jumpTo` is the way to move, because it also lays the thumb to match.
 */
#include "engine/widgets/scroll_axis.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace varnel {
namespace {

/// The pixels of one wheel notch, and of one press on an arrow box.
constexpr double SPEED = 10;
constexpr double kHeldSpeed = 5;

// The floor of 1 keeps a scroll moving: 5, 2, 1, 1 and so on.
double halved(double speed) { return std::max(1.0, std::floor(speed / 2)); }

bool between(double value, double low, double high) { return value >= low && value <= high; }

}  // namespace

ScrollAxis::ScrollAxis(Orientation orientation, Container& view, DisplayObject& content, Size window, double barWidth,
                       ScrollPace& pace)
    : view_(view),
      content_(content),
      pace_(pace),
      bar_{orientation, orientation == Orientation::Vertical ? window.height : window.width, barWidth},
      barEdge_(bar_.across({window.width, window.height})) {}

double ScrollAxis::position() const { return bar_.along(content_.position()); }

void ScrollAxis::jumpTo(double position) {
  content_.moveTo(bar_.point(position, bar_.across(content_.position())));
  placeThumb();
}

// Content shorter than the window has a positive `lowest`: 200 - 150 = 50. It then stays at 0.
void ScrollAxis::jumpToEnd() { jumpTo(std::min(lowest(), 0.0)); }

void ScrollAxis::followContentSize() {
  const int length = toInteger(contentLength());
  if (std::exchange(lengthSeen_, length) == length) return;
  if (length <= bar_.length) {
    removeBar();
    return;
  }
  if (!track_) addBar();
  // Whichever branch this step takes, it ends in `jumpTo`, which lays the thumb for the new
  // length.
  stepTowards(Heading::Back);
}

void ScrollAxis::step() {
  if (heading_ != Heading::None) stepTowards(heading_);
}

bool ScrollAxis::press(Point pointer) {
  if (!track_ || !between(bar_.across(pointer), barEdge_, barEdge_ + bar_.breadth)) return false;
  const double at = bar_.along(pointer);
  if (between(at, 0, bar_.breadth)) return pressArrow(Heading::Back);
  if (between(at, bar_.length - bar_.breadth, bar_.length)) return pressArrow(Heading::On);

  const double onThumb = at - bar_.along(thumb_->position());
  if (!grab_ && between(onThumb, 0, bar_.thumbLength())) {
    grab_ = onThumb;
    return true;
  }
  // A press on the bare track brings the thumb's start to the pointer. It is over at once, so it
  // returns false.
  if (between(at, 0, bar_.length)) scrollThumbTo(at);
  return false;
}

void ScrollAxis::drag(Point pointer) {
  const double at = bar_.along(pointer);
  // Subtracting the grab point keeps the same spot of the thumb under the pointer: taken 8 in and
  // now at 58, the thumb starts at 50.
  if (grab_ && between(at, bar_.breadth, bar_.length)) scrollThumbTo(at - *grab_);
}

void ScrollAxis::release() {
  pace_.arrowHeld = false;
  grab_.reset();
}

void ScrollAxis::wheel(int notches) {
  if (hadBar_) scrollBy(notches > 0 ? Heading::Back : Heading::On, std::abs(SPEED * notches));
}

void ScrollAxis::removeBar() {
  if (!track_) return;
  std::exchange(track_, nullptr)->removeFromParent();
  std::exchange(thumb_, nullptr)->removeFromParent();
}

double ScrollAxis::contentLength() const {
  return bar_.orientation == Orientation::Vertical ? content_.height() : content_.width();
}

double ScrollAxis::lowest() const { return bar_.length - contentLength(); }

void ScrollAxis::addBar() {
  track_ = bar_.newTrack();
  track_->moveTo(bar_.point(0, barEdge_));
  thumb_ = bar_.newThumb();
  view_.addChild(track_);
  view_.addChild(thumb_);
  hadBar_ = true;
}

void ScrollAxis::placeThumb() {
  if (!thumb_) return;
  // The content may have shrunk to fit since the last frame.
  const double end = lowest();
  // The thumb starts after the first arrow box. With breadth 10, travel 100 and an end of -400,
  // position -100 puts it at 10 + 100 * 100 / 400 = 35. `scrollThumbTo` reverses this.
  thumb_->moveTo(bar_.point(bar_.breadth + (end < 0 ? bar_.travel() * position() / end : 0), barEdge_));
}

bool ScrollAxis::pressArrow(Heading heading) {
  const bool alreadyGoing = bar_.orientation == Orientation::Horizontal && heading_ == heading;
  if (alreadyGoing || roomTowards(heading) <= 0) return false;
  scrollBy(heading, SPEED);
  pace_.arrowHeld = true;
  return true;
}

double ScrollAxis::roomTowards(Heading heading) const {
  // At position -100 with `lowest` at -400 there are 100 pixels back and 300 on.
  return heading == Heading::Back ? -position() : position() - lowest();
}

void ScrollAxis::scrollBy(Heading heading, double distance) {
  // The distance is cut to the room left, and to 0 when there is none, then to whole pixels.
  distance = std::trunc(std::clamp(roomTowards(heading), 0.0, distance));
  start(heading, heading == Heading::Back ? position() + distance : position() - distance, distance);
}

void ScrollAxis::scrollThumbTo(double thumbStart) {
  if (bar_.travel() <= 0) return;
  const double target = std::trunc(lowest() * (thumbStart - bar_.breadth) / bar_.travel());
  start(target > position() ? Heading::Back : Heading::On, target, std::abs(target - position()));
}

void ScrollAxis::start(Heading heading, double target, double distance) {
  heading_ = heading;
  target_ = toInteger(target);
  // For a whole distance the steps add up exactly: 10 gives 5, 2, 1, 1, 1.
  pace_.speed = halved(distance);
}

void ScrollAxis::stepTowards(Heading heading) {
  const double sign = heading == Heading::Back ? 1 : -1;
  // The sign lets one comparison serve both headings. A held arrow never counts as having arrived.
  const bool atTarget = !pace_.arrowHeld && sign * (position() - target_) >= 0;
  if (atTarget || roomTowards(heading) <= 0) {
    // `followContentSize` steps back whatever is running, so a scroll the other way must keep its
    // heading.
    if (heading_ == heading) heading_ = Heading::None;
    // On arrival this only lays the thumb again. Without room it returns the content to the end of
    // the range, which the last step may have passed.
    jumpTo(atTarget ? position() : heading == Heading::Back ? 0 : lowest());
    return;
  }
  if (pace_.arrowHeld) pace_.speed = kHeldSpeed;
  jumpTo(position() + sign * pace_.speed);
  pace_.speed = halved(pace_.speed);
}

}  // namespace varnel
