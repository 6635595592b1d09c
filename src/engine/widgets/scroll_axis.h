#pragma once

#include <memory>
#include <optional>

#include "engine/widgets/scroll_bar_shapes.h"

namespace varnel {

/// What the two axes of a scroll view share.
struct ScrollPace {
  /// The whole pixels of the next step.
  double speed = 0;
  /// While an arrow box is held, steps ignore their target and go on to the end of the range.
  bool arrowHeld = false;
};

/// One direction of a scroll view: its bar, and the content's position, which runs from 0 down to `lowest`. Pointer
/// positions are in the view's coordinates.
class ScrollAxis {
 public:
  ScrollAxis(Orientation orientation, Container& view, DisplayObject& content, Size window, double barWidth,
             ScrollPace& pace);

  double position() const;
  /// Leaves a scroll that is running to go on from there.
  void jumpTo(double position);
  void jumpToEnd();

  /// Shows or removes the bar when the content has changed its size.
  void followContentSize();
  /// One display frame of the scroll that is running.
  void step();

  /// Returns whether the press goes on until the pointer is released.
  bool press(Point pointer);
  void drag(Point pointer);
  void release();
  /// Does nothing before the bar has first shown.
  void wheel(int notches);

  void removeBar();

 private:
  /// Back is towards the start of the content, so the position grows.
  enum class Heading { None, Back, On };

  double contentLength() const;
  double lowest() const;

  void addBar();
  void placeThumb();
  bool pressArrow(Heading heading);
  double roomTowards(Heading heading) const;
  void scrollBy(Heading heading, double distance);
  void scrollThumbTo(double thumbStart);
  void start(Heading heading, double target, double distance);
  void stepTowards(Heading heading);

  Container& view_;
  DisplayObject& content_;
  ScrollPace& pace_;
  const ScrollBarShapes bar_;
  /// Where the bar begins, across: the window's far edge.
  const double barEdge_;

  std::shared_ptr<VShape> track_;
  std::shared_ptr<VShape> thumb_;
  bool hadBar_ = false;
  int lengthSeen_ = 0;
  Heading heading_ = Heading::None;
  int target_ = 0;
  /// During a drag, where the pointer took the thumb, measured from the thumb's start.
  std::optional<double> grab_;
};

}  // namespace varnel
