/*
 * Runs the duel window through script commands and checks figures, sounds, texts and errors. kDuel
 * sets up a battle and opens a duel; a HalvekSingled command then starts an action on the figure
 * in a numbered slot, and frames or ticks carry it to its end. The rule behind most cases is that
 * the script goes on exactly once, whether the action finishes, is refused or is cut off by
 * closing the duel.
 */
#include "game/windows/v_halvek_window.h"
#include "game/windows/window_game.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

const std::string kDuel = kBattle + "HalvekWindow.singled(1,21,3,22,0,-1);";

// Goes through the open duel window, so it may be called only while there is one: the result of
// findDuelWindow() is dereferenced unchecked.
VHalvekCharacterS& figure(WindowGame& game, int slot) {
  return *findDuelWindow(game.state())->windowSingled()->getChara(slot);
}

TEST(Duel, EveryActionPlaysAndResumesOnce) {
  struct Case {
    std::string_view command;
    std::vector<std::string> sounds;
    /// Where the right figure ends up, and how.
    double x;
    UnitPose pose;
  };
  // The right figure starts at 468 and a tile is 48 wide, so move(1,-2) ends at 468 - 2 * 48 =
  // 372. An attacker in slot 3 strikes from the other side: the figure blocks to the right and is
  // pushed to 420 instead of 516.
  const std::vector<Case> cases{
      {"move(1,-2)", {"Se24"}, 372, UnitPose::MOVE_LEFT},
      {"move(1,0)", {"Se24"}, 468, UnitPose::MOVE_LEFT},
      {"move2(1,1,5)", {"Se24"}, 516, UnitPose::MOVE_LEFT},
      {"atkPrepare(1)", {"Se06"}, 468, UnitPose::ATKPREPARE_LEFT},
      {"block(1)", {"Se06"}, 468, UnitPose::BLOCK_LEFT},
      {"pant(1)", {}, 468, UnitPose::PANT},
      {"killed(1)", {"Se38"}, 468, UnitPose::KILLED},
      {"atkBlock(0,1)", {"Se30"}, 468, UnitPose::BLOCK_LEFT},
      {"atkBlock(3,1)", {"Se30"}, 468, UnitPose::BLOCK_RIGHT},
      {"atkBlockMove(0,1)", {"Se30", "Se24"}, 516, UnitPose::BLOCK_LEFT},
      {"atkBlockMove(3,1)", {"Se30", "Se24"}, 420, UnitPose::BLOCK_RIGHT},
      {"atkHert(0,1)", {"Se35"}, 468, UnitPose::HERT},
      {"atkHert(1,0)", {"Se35"}, 468, UnitPose::LEFT},
      {"atkHert(1,1)", {"Se35"}, 468, UnitPose::HERT},
      {"atkHertFatal(0,1)", {"Se33", "Se36"}, 468, UnitPose::HERT},
      {"atkDodge(0,1)", {"Se07"}, 516, UnitPose::MOVE_LEFT},
      {"atkDodge2(0,1)", {"Se07"}, 372, UnitPose::MOVE_RIGHT},
      {"result(1)", {}, 468, UnitPose::MOVE_LEFT},
  };
  for (const Case& action : cases) {
    SCOPED_TRACE(action.command);
    // Wait.ctrl() holds the script in front of the action, and analysis() below lets it go on. The
    // zero count can thus be checked after the action has started and before a frame has passed.
    WindowGame game(kDuel + fmt::format("Wait.ctrl();HalvekSingled.{};", action.command));
    game.script().analysis();
    EXPECT_EQ(game.timesResumed(), 0);
    game.frames(200);
    EXPECT_EQ(game.timesResumed(), 1);
    EXPECT_THAT(game.host().soundsPlayed(), testing::ElementsAreArray(action.sounds));
    EXPECT_EQ(figure(game, 1).x, action.x);
    EXPECT_EQ(figure(game, 1).action(), action.pose);
    // The action plays on the duel's figures and must not cost the battle's unit any troops.
    EXPECT_EQ(game.battle().getCharacterS(21)->member->troops, 100);
  }
}

TEST(Duel, AWalkOfTwoTilesResumesOnTheNinthTick) {
  WindowGame game(kDuel + "Wait.ctrl();HalvekSingled.move(1,-2);");
  game.script().analysis();
  // The count is checked before each tick, so resuming on the eighth would fail in the ninth
  // round. Ticking the duel directly keeps other timing out of the count.
  for (int tick = 1; tick <= 9; ++tick) {
    EXPECT_EQ(game.timesResumed(), 0);
    game.state().screens.drawDuel();
  }
  EXPECT_EQ(game.timesResumed(), 1);
}

TEST(Duel, EachSideSpeaksInItsOwnBoxAndTheResultHasThreeTexts) {
  WindowGame game(kDuel + "HalvekSingled.talk(0,看招);HalvekSingled.talk(3,来\\n吧);");
  EXPECT_EQ(game.placeOf("看招").origin(), (Point{240, 100}));
  // The backslash and n stay as typed in a duel's speech, whereas a message window turns them into
  // a line break.
  EXPECT_EQ(game.placeOf("来\\n吧").origin(), (Point{180, 360}));
  EXPECT_THAT(game.texts(), IsSupersetOf({"甲", "弓"}));
  EXPECT_FALSE(game.shows("兵"));

  // The sign of the value chooses the text, and a word that is no number gives the draw.
  for (const auto& [value, text] : {std::pair{"2", "单条胜利"}, {"none", "单条平手"}, {"-1", "单条失败"}}) {
    WindowGame ended(kDuel + fmt::format("HalvekSingled.result({});", value));
    EXPECT_TRUE(ended.shows(text));
  }
}

TEST(Duel, AHiddenFigureIsNotPaintedAndAFallenOneIsDark) {
  WindowGame game(kDuel + "HalvekSingled.show(0,0);HalvekSingled.killed(1);");
  game.frames(10);
  EXPECT_EQ(game.pixel(240, 270), 0x997744U);
  EXPECT_EQ(game.pixel(270, 215), 0x808080U);
  EXPECT_EQ(game.pixel(575, 270), 0x3A3A3AU);
}

TEST(Duel, WhatCannotBePlayedIsReportedAndTheScriptGoesOn) {
  const std::string hidden = kDuel + "HalvekSingled.show(1,0);";
  // One expected error per case also proves that nothing else is reported. With the third unit 99
  // missing, the duel still opens, as block(0) would otherwise add "no duel". Closing a duel that
  // never opened is not an error.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"HalvekWindow.singled(1,21);HalvekWindow.singledend();", "no battle"},
      {kBattle + "HalvekWindow.singled(1,99);", "no unit 99"},
      {kBattle + "HalvekWindow.singled(1,21,99);HalvekSingled.block(0);", "no unit 99"},
      {kBattle + "HalvekSingled.block(0);", "no duel"},
      {kDuel + "HalvekWindow.singledend();HalvekSingled.block(0);", "no duel"},
      {kDuel + "HalvekSingled.talk(4,空);", "slot 4"},
      {kDuel + "HalvekSingled.atkHert(0,-1);", "slot -1"},
      {kDuel + "HalvekSingled.move2(0,1,0);", "speed"},
      {kDuel + "HalvekSingled.move(0,-2147483648);", "tiles"},
      {hidden + "HalvekSingled.move(1,1);", "hidden"},
      {hidden + "HalvekSingled.atkDodge(0,1);HalvekSingled.killed(1);HalvekSingled.atkHert(0,1);", "hidden"},
  };
  for (const auto& [statements, reason] : cases) {
    SCOPED_TRACE(reason);
    WindowGame game(statements);
    EXPECT_TRUE(game.runUntil("resumed", "1", 300));
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr(reason)));
  }
}

TEST(Duel, ClosedInTheMiddleOfAnActionItLetsTheScriptGoOnOnce) {
  for (const char* command : {"move(0,3)", "move2(0,3,1)", "atkHertFatal(0,1)", "pant(0)", "result(1)"}) {
    SCOPED_TRACE(command);
    WindowGame game(kDuel + fmt::format("HalvekSingled.{};", command));
    // Five frames leave each of these actions unfinished.
    game.frames(5);
    game.run("HalvekWindow.singledend();");
    // Runs on well past the normal end of the action, so that a late finish of the closed duel
    // would show up as a second resume.
    game.frames(200);
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("closed")));
    EXPECT_EQ(game.timesResumed(), 1);
  }
}

TEST(Duel, OutlastsAMessageAndEndsRightAfterAPose) {
  // The message closes by itself after its wait and must leave the duel open for atkHert(). The
  // closing command then follows as soon as the pose is over, without an error about an action cut
  // short.
  WindowGame game(kDuel + "HalvekWindow.msg(且慢,1,5);HalvekSingled.atkHert(0,1);HalvekWindow.singledend();");
  game.frames(200);
  EXPECT_EQ(game.timesResumed(), 1);
  EXPECT_EQ(findDuelWindow(game.state()), nullptr);
}

}  // namespace
}  // namespace varnel
