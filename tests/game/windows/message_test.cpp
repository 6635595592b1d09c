/*
 * Checks when a message window closes and whether that lets the script go on. The second argument
 * of msg is the resume flag and the third a wait: without one a tap closes the message, with one
 * it closes by itself.
 */
#include "game/windows/window_game.h"

namespace varnel {
namespace {

TEST(Message, ClosesOnATapUnlessItHasAWaitAndResumesOnlyForTheFlag1) {
  struct Case {
    std::string_view rest;
    int resumed;
  };
  // The flag is compared as text, so " 1" with a space does not resume. A wait that is 0, empty,
  // negative or no number counts as none.
  for (const auto [rest, resumed] : {Case{",1", 1}, Case{",0", 0}, Case{", 1", 0}, Case{",", 0}, Case{",1,0", 1},
                                     Case{",1,", 1}, Case{",1,-5", 1}, Case{",1,soon", 1}}) {
    SCOPED_TRACE(rest);
    WindowGame game(fmt::format("HalvekWindow.msg(告示{});", rest));
    game.frames(60);
    EXPECT_TRUE(game.shows("告示"));
    game.tap({5, 470});
    EXPECT_FALSE(game.shows("告示"));
    EXPECT_EQ(game.timesResumed(), resumed);
  }
}

TEST(Message, WithAWaitIgnoresTapsAndResumesEvenIfItIsGoneByThen) {
  for (const bool cleared : {false, true}) {
    WindowGame game("Wait.ctrl();");
    game.state().screens.showRefusal("不可");
    game.tap({400, 240});
    if (cleared) game.run("Layer.clear(-);");
    // Time is stopped just before and just after the refusal closes. Clearing the layer removes
    // the window but not its pending resume.
    game.host().runFor(305);
    EXPECT_EQ(game.shows("不可"), !cleared);
    EXPECT_EQ(game.timesResumed(), 0);
    game.host().runFor(10);
    EXPECT_FALSE(game.shows("不可"));
    EXPECT_EQ(game.timesResumed(), 1);
  }
}

TEST(Message, StandsInTheMiddleHoweverManyLinesItHas) {
  WindowGame game("HalvekWindow.msg(\\n一\\n二,1);");
  const Rect place = game.placeOf("\n一\n二");
  EXPECT_EQ(place.x, 200);
  EXPECT_EQ(place.width, 400);
  EXPECT_NEAR(place.y + place.height / 2, 240, 1);
}

TEST(Message, OfTwoEachClosesItself) {
  WindowGame game("HalvekWindow.msg(先,0,20);");
  game.run("HalvekWindow.msg(后,0);");
  // The wait of the first message runs out while the second lies over it, and must close the
  // first, not the topmost.
  game.frames(20);
  EXPECT_THAT(game.texts(), testing::ElementsAre("后"));
}

}  // namespace
}  // namespace varnel
