/*
 * Opens an officer's profile, from a unit in battle or with the member button of the field map,
 * and checks what it puts on the stage. The tests build a game from script statements, change
 * levels, troops or statuses directly in its state where needed, and only then tap the profile
 * open. Results are read back as texts, as positions or as pixel colours, so the expected
 * coordinates are tied to the window's layout.
 */
#include <climits>

#include "game/windows/window_game.h"

namespace varnel {
namespace {

using testing::IsSupersetOf;

constexpr Point kMemberButton = sideButton(2);
constexpr Rgb kBarRed = 0xFF0000;

// The closing Wait.ctrl() halts the script before the counting statements that WindowGame appends,
// which would otherwise run at once. An empty list adds no member.
std::string fieldWith(std::initializer_list<int> party) {
  std::string statements;
  for (const int officer : party) statements += fmt::format("HalvekMember.add({});", officer);
  return statements + kField + "Wait.ctrl();";
}

TEST(Profile, ABattleUnitShowsItsSideAndWhatStatusesDoToAttackAndDefense) {
  struct Case {
    int officer;
    std::string side;
  };
  for (const auto& [officer, side] : {Case{1, "我军"}, Case{4, "友军"}, Case{21, "敌军"}}) {
    WindowGame game(kBattle + "HalvekSAttack.start(0);");
    const UnitPtr unit = game.battle().getCharacterS(officer);
    unit->statusArray[STATUS_ATTACK].set(6);
    unit->statusArray[STATUS_DEFENSE].set(-6);
    // Attack becomes 30 + 6 = 36 and defense 30 - 6 = 24 in the texts below; this 9 must enter
    // neither.
    unit->statusArray[STATUS_MORALE].set(9);
    game.tap(unit->position() + Point{24, 24});
    game.frames(30);
    game.tapText("武将情报");
    EXPECT_THAT(game.texts(), IsSupersetOf<std::string>({side, "Lv.1", "36/30(6)", "24/30(-6)"}));
    EXPECT_EQ(game.placeOf("30/30").origin(), (Point{570, 300}));
    // The profile is on screen, yet state().window is expired, so hasWindow() cannot tell whether
    // a profile is open.
    EXPECT_FALSE(game.hasWindow());
    game.tap(kCloseButton);
    EXPECT_FALSE(game.shows(side));
    EXPECT_EQ(game.timesResumed(), 0);
  }
}

TEST(Profile, TheMemberListTurnsToAnotherOfficerAndBackToTheFirstTab) {
  WindowGame game(fieldWith({1, 11}));
  game.tap(kMemberButton);
  game.tapText("兵种属性");
  EXPECT_THAT(game.texts(), IsSupersetOf({"步兵", "步兵的特点", "5"}));
  EXPECT_FALSE(game.shows("甲的生平"));
  game.tapText("将1");
  EXPECT_THAT(game.texts(), IsSupersetOf({"将1的生平", "挡", "挡的效果"}));
  EXPECT_EQ(game.state().charaSNow->index(), 11);
}

TEST(Profile, ListsOnlyTheStrategiesOfTheOfficersLevel) {
  for (const int level : {1, 2}) {
    WindowGame game(fieldWith({3}));
    game.state().memberList.front()->lv = level;
    game.tap(kMemberButton);
    game.tapText("策略属性");
    EXPECT_EQ(game.placeOf("疗").origin(), (Point{340, 110}));
    EXPECT_EQ(game.shows("水"), level == 2);
  }
}

TEST(Profile, ShowsTheCostOfAStrategyAsItIsWritten) {
  constexpr Point kFirstCost{465, 90};
  // An empty cost must leave no text at kFirstCost, and "05" must keep its zero, which a
  // conversion to a number would drop.
  for (const std::string cost : {"", "05"}) {
    const GameFiles tables{{"initialization/Arms.wdr", "<data><Arms1><Strategy><a>9</a></Strategy></Arms1></data>"},
                           {"initialization/Strategy.wdr",
                            "<data><Strategy9><Name>试</Name><Cost>" + cost + "</Cost></Strategy9></data>"}};
    WindowGame game(fieldWith({1}), {tables});
    game.tap(kMemberButton);
    game.tapText("策略属性");
    std::vector<std::string> costs;
    for (const ShownText& shown : game.host().stage().shownTexts()) {
      if (shown.place.origin() == kFirstCost) costs.push_back(shown.text);
    }
    EXPECT_EQ(costs, cost.empty() ? std::vector<std::string>{} : std::vector{cost});
  }
}

TEST(Profile, ABarGrowsFromTheRight) {
  WindowGame game(fieldWith({1}));
  game.state().memberList.front()->troops = 25;
  game.tap(kMemberButton);
  // With 25 troops the bar is red at x 440 but not at 430, so the missing part lies on the left.
  EXPECT_EQ(game.pixel(440, 105), kBarRed);
  EXPECT_NE(game.pixel(430, 105), kBarRed);
  EXPECT_NE(game.pixel(455, 75), kBarRed);
}

TEST(Profile, TheAttackPatternStaysInsideThePanelHoweverFarItReaches) {
  // INT_MIN overflows int as soon as it is negated or scaled, so it tries the arithmetic as well
  // as the clipping.
  for (const int reach : {1, 5, INT_MIN}) {
    const std::string arms = fmt::format("<data><Arms1><RangeAttack><a>{},0</a></RangeAttack></Arms1></data>", reach);
    WindowGame game(fieldWith({1}), {.files = {{"initialization/Arms.wdr", arms}}});
    game.tap(kMemberButton);
    const Rgb beside = game.pixel(650, 210);
    game.tapText("兵种属性");
    EXPECT_EQ(game.pixel(650, 210), beside);
    const Rgb lastCell = game.pixel(635, 210);
    // Red is the highest byte and blue the lowest: 0xFF0000 gives 255 > 0 + 64. Only a reach of 5
    // may colour this cell.
    EXPECT_EQ((lastCell >> 16) > (lastCell & 0xFF) + 64, reach == 5);
  }
}

TEST(Profile, OfTheBarIconsOnlyThatOfStrategyPointsIsSmoothedAsInTheEquipmentWindow) {
  struct Case {
    Point button, troopsIcon, strategyIcon, attackIcon;
  };
  for (const auto& [button, troopsIcon, strategyIcon, attackIcon] :
       {Case{kMemberButton, {320, 95}, {320, 125}, {530, 180}},
        Case{sideButton(3), {160, 255}, {160, 285}, {270, 315}}}) {
    WindowGame game(fieldWith({1}));
    game.tap(button);
    // smoothedAt gives nullopt when no picture has its corner exactly there, and that equals
    // neither true nor false, so a moved icon fails too.
    EXPECT_EQ(smoothedAt(game.host().stage(), troopsIcon), false);
    EXPECT_EQ(smoothedAt(game.host().stage(), strategyIcon), true);
    EXPECT_EQ(smoothedAt(game.host().stage(), attackIcon), true);
  }
}

TEST(Profile, AnEmptyPartyHasNone) {
  // kField still adds a character to the map, who must not count as a member.
  WindowGame game(fieldWith({}));
  game.tap(kMemberButton);
  EXPECT_FALSE(game.shows("特技"));
}

}  // namespace
}  // namespace varnel
