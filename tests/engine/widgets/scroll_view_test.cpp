/*
 * Checks a scrolling window by its pixels and by the content's position, which runs from 0 down to
 * the window's size less the content's, here 170 - 370 = -200. Wheel, arrows, track and thumb take
 * effect over the following frames, so follow() samples the position frame by frame and settle()
 * waits until it rests.
 */
#include <climits>

#include "engine/display/v_bitmap.h"
#include "engine/engine_test.h"
#include "engine/widgets/v_scrollbar.h"

namespace varnel {
namespace {

using testing::ElementsAre;

constexpr Rgb kContent = 0x0000FF;
constexpr Rgb kTrack = 0x292929;
constexpr Rgb kThumb = 0xCCCCCC;

constexpr Point kInWindow{50, 50};
constexpr Point kUpperArrow{180, 10};
constexpr Point kLowerArrow{180, 160};

/// A window of 170 x 170, so that a thumb travels 100 pixels, over content that is 200 pixels taller.
class ScrollView : public EngineTest {
 protected:
  ScrollView() { resize(10, 370); }

  void resize(int width, int height) {
    content->bitmapData = BitmapData::solid(width, height, kContent);
    host.runFrames(1);
  }
  std::vector<double> follow(int frames) {
    std::vector<double> places;
    for (int frame = 0; frame < frames; ++frame) {
      host.runFrames(1);
      places.push_back(content->y);
    }
    return places;
  }
  double settle() { return follow(200).back(); }

  std::shared_ptr<VSprite> layer = stage.add<VSprite>();
  std::shared_ptr<VBitmap> content = std::make_shared<VBitmap>();
  std::shared_ptr<VScrollbar> view = layer->add<VScrollbar>(stage, content, Size{170, 170});
};

TEST_F(ScrollView, ShowsABarOnlyWhileTheContentIsLarger) {
  const Rgb background = pixel(400, 400);
  EXPECT_EQ(pixel(5, 169), kContent);
  EXPECT_EQ(pixel(5, 171), background);
  resize(170, 170);
  EXPECT_EQ(pixel(180, 100), background);
  EXPECT_EQ(pixel(100, 180), background);
  resize(171, 171);
  EXPECT_EQ(pixel(180, 100), kTrack);
  EXPECT_EQ(pixel(100, 180), kTrack);

  // The last argument leaves out the horizontal bar, although the content is a pixel too wide.
  view = layer->add<VScrollbar>(stage, content, Size{170, 170}, 20, false);
  view->x = 300;
  host.runFrames(1);
  EXPECT_EQ(pixel(400, 180), background);
}

TEST_F(ScrollView, TheWheelEasesWithinTheRangeAndOnlyOverTheWindow) {
  host.wheel(kInWindow, -1);
  // Each frame covers half the distance left, cut to whole pixels but at least one: of 10 it goes
  // 5, then 2, 1, 1 and 1.
  EXPECT_THAT(follow(6), ElementsAre(-5, -7, -8, -9, -10, -10));
  host.wheel({180, 100}, -1);
  host.tap({5, 100});
  EXPECT_EQ(settle(), -10);
  host.wheel(kInWindow, INT_MIN);
  EXPECT_EQ(settle(), -200);
  EXPECT_EQ(pixel(173, 148), kThumb);
  view->setScrollY(-4);
  host.wheel(kInWindow, 1);
  EXPECT_THAT(follow(4), ElementsAre(-2, -1, 0, 0));
}

TEST_F(ScrollView, ContentThatShrinksToFitCanOnlyBeWheeledBack) {
  view->scrollToBottom();
  resize(10, 100);
  host.wheel(kInWindow, -1);
  // Shrinking does not move the content, and once it fits, a further turn down has no effect.
  EXPECT_EQ(settle(), -200);
  host.wheel(kInWindow, 50);
  EXPECT_EQ(settle(), 0);
}

TEST_F(ScrollView, AnArrowMovesTenPixelsAndGoesOnWhileItIsHeld) {
  host.tap(kUpperArrow);
  EXPECT_EQ(settle(), 0);
  host.tap(kLowerArrow);
  EXPECT_EQ(settle(), -10);

  host.down(kLowerArrow);
  EXPECT_THAT(follow(3), ElementsAre(-15, -20, -25));
  host.up({700, 400});
  EXPECT_EQ(settle(), -25);

  view->setScrollY(-7);
  host.down(kUpperArrow);
  // A held arrow moves 5 pixels a frame, from -7 to -2 and 3; the overshoot is put back to 0 on
  // the frame after.
  EXPECT_THAT(follow(4), ElementsAre(-2, 3, 0, 0));
}

TEST_F(ScrollView, AHeldArrowAlsoMovesContentOfABrokenHeight) {
  content->setHeight(370.5);
  host.runFrames(1);
  host.down(kLowerArrow);
  // The range is 370.5 - 170 = 200.5, which steps of 5 do not meet, so the last one has to be cut.
  EXPECT_DOUBLE_EQ(settle(), -200.5);
}

TEST_F(ScrollView, ATapOnTheTrackBringsTheThumbThere) {
  host.tap({180, 95});
  // The thumb's top goes to the tap: 95 is 75 below the track's start at 20, and 100 pixels of
  // travel stand for 200 of content, so 75 gives 150.
  EXPECT_EQ(settle(), -150);
  host.tap({180, 45});
  EXPECT_EQ(settle(), -50);
}

TEST_F(ScrollView, TheThumbFollowsThePointerAnywhereUntilItIsReleased) {
  host.down({180, 40});
  host.move({600, 90});
  EXPECT_EQ(settle(), -100);
  // At y 171 the pointer is below the window, whose height is 170, and the move is ignored.
  host.move({600, 171});
  EXPECT_EQ(settle(), -100);
  host.move({600, 21});
  EXPECT_EQ(settle(), 0);
  host.up({600, 21});
  host.move({180, 90});
  EXPECT_EQ(settle(), 0);
}

TEST_F(ScrollView, TheHorizontalBarWorksAlike) {
  resize(370, 10);
  host.tap({160, 180});
  host.runFrames(1);
  host.tap({160, 180});  // Ignored while the first is still easing.
  settle();
  EXPECT_EQ(content->x, -10);

  host.down({30, 180});
  // The release counts as a move: 45 pixels of thumb are 90 of content, from -10 to -100.
  host.up({75, 300});
  settle();
  EXPECT_EQ(content->position(), (Point{-100, 0}));
  view->scrollToRight();
  EXPECT_EQ(content->x, -200);
}

TEST_F(ScrollView, DisposedDuringADragItTakesItsStageListenersAlong) {
  host.down({180, 40});
  ASSERT_TRUE(stage.hasEventListener(Event::POINTER_MOVE));
  layer->die();
  // The stage outlives the view, so listeners left on it would be called for a view that is gone.
  EXPECT_FALSE(stage.hasEventListener(Event::POINTER_MOVE));
  EXPECT_FALSE(stage.hasEventListener(Event::POINTER_UP));
}

}  // namespace
}  // namespace varnel
