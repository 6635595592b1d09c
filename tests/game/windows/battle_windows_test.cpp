/*
 * Plays taps and script commands against the battle's condition, end of round and terrain windows.
 * A WindowGame runs a script that sets up the battle; the tests then look at the texts shown, the
 * battle's state and how often the script was resumed. Windows that the player opens during a
 * phase must leave that count alone, whereas closing a briefing adds to it.
 */
#include "engine/display/v_display.h"
#include "engine/widgets/v_label.h"
#include "game/windows/window_game.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

const std::string kOwnPhase = kBattle + "HalvekSAttack.start(0);";
constexpr Point kConditionButton = sideButton(2);
constexpr Point kFirstUnit{120, 120};

// The first 回合结束 leads to a question whose confirming button has the same text, so callers tap
// that text once more to end the round or 继续战斗 to decline.
void askToEndRound(WindowGame& game) {
  game.tap(kConditionButton);
  game.tapText("回合结束");
}

TEST(Condition, TheBriefingIsStoredAndCanBeReviewed) {
  // The script holds a backslash and an n, which the window shows as a line break. The round count
  // and the weather are not in the command and come from the battle.
  WindowGame game(kBattle + "HalvekWindow.setCondition(渡口,甲\\n乙,全灭);");
  const std::vector<std::string> fields{"渡口", "1/100", "晴", "甲\n乙", "全灭"};
  EXPECT_THAT(game.texts(), IsSupersetOf(fields));
  game.tapText("开始战斗");
  EXPECT_EQ(game.timesResumed(), 1);

  game.tap(kConditionButton);
  EXPECT_THAT(game.texts(), IsSupersetOf(fields));
  game.tapText("继续游戏");
  EXPECT_FALSE(game.hasWindow());
  EXPECT_EQ(game.timesResumed(), 2);
}

TEST(Condition, WithoutABattleTheScriptGoesOn) {
  WindowGame game("HalvekWindow.setCondition(a,b,c);");
  // The failed command must still resume the script, or it would wait for a window that never
  // opened.
  EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("no battle")));
  EXPECT_EQ(game.timesResumed(), 1);
}

TEST(Condition, ItsButtonsStayOnTheScreenHoweverWideTheStageHasGrown) {
  // The buttons stand around half the content's width, 900 / 2 = 450, as long as that keeps them
  // on the screen. With a width of 5000 the middle is 400 instead of 2500.
  for (const auto& [contentWidth, middle] : {std::pair{900.0, 450.0}, std::pair{5000.0, 400.0}}) {
    WindowGame game(kOwnPhase);
    VDisplay::drawRect(game.battle().graphics, {0, 0, contentWidth, 10});
    game.tap(kConditionButton);
    EXPECT_NEAR((game.placeOf("回合结束").x + game.placeOf("继续游戏").right()) / 2, middle, 4);
    EXPECT_NEAR(game.placeOf("继续游戏").x - game.placeOf("回合结束").x, 220, 1);
  }
}

TEST(EndRound, PassesTheTurnOnceAndDropsAnOpenMenu) {
  WindowGame game(kOwnPhase);
  game.tap(kFirstUnit);
  ASSERT_TRUE(game.shows("武将情报"));
  askToEndRound(game);
  EXPECT_FALSE(game.shows("胜利条件:"));
  game.tapText("回合结束");
  EXPECT_FALSE(game.hasWindow());
  EXPECT_FALSE(game.shows("武将情报"));
  // Enough frames for the other side to finish. A turn passed twice would show as a round beyond
  // 2.
  game.frames(1200);
  EXPECT_EQ(game.battle().roundCount, 2);
  EXPECT_EQ(game.timesResumed(), 0);
}

TEST(EndRound, InAComputerPhaseOnlyClosesItsWindow) {
  WindowGame game(kOwnPhase);
  askToEndRound(game);
  // The phase changes while the question is still open, so the confirmation arrives too late and
  // must not end the units' turns.
  game.battle().belong_mode = BELONG_ENEMY;
  game.tapText("回合结束");
  EXPECT_FALSE(game.hasWindow());
  EXPECT_FALSE(game.battle().ourlist.front()->isDone());
}

TEST(EndRound, CanBeDeclinedAlsoAfterAnotherWindowWasShown) {
  WindowGame game(kOwnPhase);
  game.tap(kConditionButton);
  game.run("HalvekWindow.msg(告示,0);");
  game.tap({});
  game.tapText("回合结束");
  game.tapText("继续战斗");
  EXPECT_FALSE(game.shows("回合结束"));
  EXPECT_FALSE(game.battle().ourlist.front()->isDone());
}

/// The elements that the terrain window shows at full strength.
std::string litElements(WindowGame& game) {
  std::string lit;
  // The terrain window has to be the last child of the script layer here. Comparing the byte size
  // with that of one Chinese character keeps longer labels out.
  for (const auto& child : game.script().scriptLayer->children().back()->shownChildren()) {
    const auto* label = dynamic_cast<const VLabel*>(child.get());
    if (label && label->alpha == 1 && label->text().size() == std::string_view("火").size()) lit += label->text();
  }
  return lit;
}

TEST(Terrain, NamesTheTappedTileAndKeepsItsPanelInTheView) {
  struct Case {
    Point tap;
    std::string code;
    std::string_view name;
    std::string_view lit;
    double pictureX;
  };
  // Near the edges the panel is held back: taps at x 5 and 755 put the sign at 48 and 672. Code 77
  // has no terrain, so the window opens without a name and with no element lit.
  for (const Case& tile : {Case{{300, 300}, "0", "平原", "火风水地", 288}, Case{{5, 5}, "1", "树林", "火水", 48},
                           Case{{755, 470}, "5", "营寨", "", 672}, Case{{300, 300}, "77", "", "", 288}}) {
    SCOPED_TRACE(tile.code);
    WindowGame game(kOwnPhase);
    const VCoordinate cell = VCoordinate::of(tile.tap) / kTileSize;
    // The grid is indexed by row first, and the code is set before the tap so that the window
    // reads it.
    game.battle().mapData[cell.y][cell.x] = tile.code;
    game.tap(tile.tap);
    EXPECT_EQ(game.shows(tile.name), !tile.name.empty());
    EXPECT_EQ(litElements(game), tile.lit);
    EXPECT_EQ(game.placeOf("风").x, tile.pictureX);
    game.tap(tile.tap);
    EXPECT_FALSE(game.hasWindow());
    EXPECT_EQ(game.timesResumed(), 0);
  }
}

}  // namespace
}  // namespace varnel
