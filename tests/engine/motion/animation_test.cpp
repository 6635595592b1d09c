/*
 * Steps animations by hand or by host frames and compares what they show. As a frame's width is
 * its name, run() turns a series of steps into a short string such as "23!12", where the
 * listener's mark stands before the frame of the step that wrapped. The position carries over from
 * one run() to the next.
 */
#include <climits>

#include "engine/core/v_event.h"
#include "engine/engine_test.h"
#include "engine/motion/v_animation_movie.h"

namespace varnel {
namespace {

/// The width of a frame is its name: 1 to 3 in the first row, 4 and 5 in the second.
FrameTable twoRows() {
  const auto frame = [](int name) { return BitmapData::solid(name, 1, 0); };
  return {{frame(1), frame(2), frame(3)}, {frame(4), frame(5)}};
}

class Animation : public EngineTest {
 protected:
  Animation() {
    animation->addEventListener(VEvent::ANIMATION_COMPLETE, [this] { seen_ += '!'; });
  }

  /// The frames shown, with "!" for the end of a row and "-" for no frame.
  std::string run(int steps, VAnimation::Mode mode = VAnimation::POSITIVE) {
    for (int step = 0; step < steps; ++step) {
      animation->run(mode);
      seen_ += animation->dataBMP ? std::to_string(animation->dataBMP->width()) : "-";
    }
    return std::exchange(seen_, {});
  }

  std::shared_ptr<VAnimation> animation = std::make_shared<VAnimation>(twoRows());

 private:
  std::string seen_;
};

TEST_F(Animation, StartsAtItsSecondFrameAndReportsTheEndBeforeItWraps) {
  EXPECT_EQ(run(1, VAnimation::CIRCULATION), "-");
  // A step moves on before it shows: from the first frame come 2 and 3, then the end is reported
  // and 1 and 2 follow. Backwards from 2 come 1, the end, 3 and 2.
  EXPECT_EQ(run(4), "23!12");
  EXPECT_EQ(run(3, VAnimation::ANTITONE), "1!32");
}

TEST_F(Animation, OnlyAnotherRowStartsFromItsFirstFrame) {
  animation->setRowIndex(1);
  EXPECT_EQ(run(1), "4");
  // Choosing the row already shown does not restart it, so the run goes on with 5.
  animation->setRowIndex(1);
  EXPECT_EQ(run(2), "5!4");
  animation->setRowIndex(-7);
  EXPECT_EQ(run(3), "2!12") << "the first row, with the length of the second";
  animation->setRowIndex(1);
  EXPECT_EQ(run(1, VAnimation::ANTITONE), "5");
}

TEST_F(Animation, TheStepThatWrapsShowsTheRowThatAListenerChose) {
  animation->addEventListener(VEvent::ANIMATION_COMPLETE, [this] { animation->setRowIndex(1); });
  // The third step passes the end, the listener switches rows, and that same step then shows 4
  // instead of 1.
  EXPECT_EQ(run(4), "23!45");
}

TEST_F(Animation, AnEmptyTableShowsNothing) {
  animation = std::make_shared<VAnimation>(FrameTable{});
  EXPECT_EQ(run(2) + run(3, VAnimation::ANTITONE), "-----");
}

TEST_F(Animation, AMovieStepsOnEveryNthFrameUntilItIsRemoved) {
  // With speed 3 the third and sixth frames step, and a movie without a picture is 0 wide. The
  // sign is dropped; 0 and INT_MIN, which has no positive int, give no steps.
  for (const auto& [speed, expected] :
       {std::pair{1, "231231"}, {3, "002223"}, {-3, "002223"}, {0, "000000"}, {INT_MIN, "000000"}}) {
    const auto movie = stage.add<VAnimationMovie>(stage, std::make_shared<VAnimation>(twoRows()), speed);
    std::string widths;
    for (int frame = 0; frame < 6; ++frame) {
      host.runFrames(1);
      widths += numberText(movie->width());
    }
    EXPECT_EQ(widths, expected) << speed;
  }

  const auto movie = stage.add<VAnimationMovie>(stage, animation);
  movie->setAction(1);
  EXPECT_EQ(movie->width(), 4);
  movie->die();
  host.runFrames(1);
  EXPECT_EQ(animation->currentframe, 0);
}

}  // namespace
}  // namespace varnel
