/*
 * Checks what ends each kind of wait: ticks, a click or a resume from outside. The logs between
 * the waits show how many resumes got through, so both a resume too many and one too few change
 * the trail.
 */
#include "script/trail_game.h"

namespace varnel {
namespace {

TEST(Wait, TimeCountsTicksOneMoreFromOutsideATick) {
  TrailGame game("Wait.ctrl();Wait.time(3);Call.log(a);Wait.time(3);Call.log(b);");
  game.resume();
  // Moves off the edge of a tick, so that each step below holds exactly one. The first wait, begun
  // from outside, ends on the 4th tick; the second begins within that tick and ends 3 later, on
  // the 7th.
  game.host().runFor(1);
  for (const char* trail : {"", "", "", "a", "a", "a", "ab"}) {
    game.ticks(1);
    EXPECT_EQ(game.trail(), trail);
  }
}

TEST(Wait, ClickNeedsAReleaseOverSomethingShown) {
  TrailGame game(
      "Layer.drawRect(-,0,0,50,50,0,1);Wait.click();Call.log(a);Wait.click();Call.log(b);Wait.ctrl();"
      "Call.log(c);");
  game.tap({100, 100});
  game.host().down({10, 10});
  EXPECT_EQ(game.trail(), "");
  // The last tap changes nothing, since a click does not end Wait.ctrl.
  for (const char* trail : {"a", "ab", "ab"}) {
    game.tap({10, 10});
    EXPECT_EQ(game.trail(), trail);
  }
}

TEST(Wait, ClickArmedTwiceResumesOnce) {
  PictureGame game("Wait.click();Wait.click();Call.log(a);Wait.ctrl();Call.log(b);");
  game.resume();
  game.tap({10, 10});
  EXPECT_EQ(game.trail(), "a");
}

TEST(Wait, CtrlWithAPositiveNumberTakesTwoResumes) {
  TrailGame game("Wait.ctrl(5);Call.log(a);Wait.ctrl(0);Wait.play();Call.log(b);");
  for (const char* trail : {"", "a", "ab"}) {
    game.resume();
    EXPECT_EQ(game.trail(), trail);
  }
}

TEST(Wait, ACancelledWaitNeverResumes) {
  for (const auto& [cancel, trail] : {TrailCase{"Wait.play()", "ab"}, TrailCase{"Wait.clickOver()", "a"},
                                      TrailCase{"Wait.timeOver()", "a"}, TrailCase{"Wait.Over()", ""}}) {
    // The two resumes step past the click and time waits without ending them, so both are still
    // pending at Wait.ctrl. Wait.play cancels nothing, and the tap and the ticks give "ab".
    PictureGame game("Wait.click();Wait.time(9);" + std::string(cancel) +
                     ";Wait.ctrl();Call.log(a);Wait.ctrl();Call.log(b);");
    game.resume();
    game.resume();
    game.tap({10, 10});
    game.ticks(20);
    EXPECT_EQ(game.trail(), trail) << cancel;
  }
}

}  // namespace
}  // namespace varnel
