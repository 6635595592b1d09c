/*
 * Drives the window in which the player picks officers for a battle, from HalvekWindow.preWar to
 * the start of the war script. Taps on names build a choice that reaches perWarList only when the
 * sortie is confirmed; returning leaves the list as the script had set it. The tests then look at
 * that list, at the variable the war script sets and at the errors collected.
 */
#include "game/windows/window_game.h"
#include "support/test_tables.h"

namespace varnel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// preWar(2) fills the sortie list before the window opens. The window does not start from that
// choice, but cancelling must leave it in place.
const std::string kParty = "HalvekMember.add(1);HalvekMember.add(2);HalvekMember.add(3);HalvekMember.preWar(2);";
const std::string kSortie = "HalvekWindow.preWar(script/war.vf);";

TestSetup withWar() { return {.files = {{"script/war.vf", "Var.set(war,begun);"}}}; }

TEST(Sortie, ObligatoryOfficersLeadAndTheOthersFollowAsTheyWereChosen) {
  WindowGame game(kParty + "HalvekMember.setMust(3);" + kSortie, withWar());
  // Officer 3 leads as obligatory and the tap on 丙 does not remove him. 甲 is chosen, dropped and
  // chosen again, which puts him behind 乙: 3, 2, 1.
  for (const char* name : {"甲", "乙", "甲", "丙", "甲"}) game.tapText(name);
  game.tapText("出战");
  EXPECT_THAT(game.state().perWarList, ElementsAre(3, 2, 1));
  EXPECT_THAT(game.texts(), ElementsAre());
  EXPECT_TRUE(game.runUntil("war", "begun"));
  EXPECT_EQ(game.timesResumed(), 1);
}

TEST(Sortie, ThePlayerMaySendFewerOfficersThanTheBattleHasPlacesForButTheScriptMayNot) {
  // The battle has places 0 and 1, while both runs send one officer. Place 1 therefore stays
  // empty, which is an error only when the script loaded the battle itself.
  const std::string battle =
      "HalvekSMap.start(1);initialization.start;addMap(maps,battle);HalvekSCharacter.addOur(0,3,2,2,1);"
      "HalvekSCharacter.addOur(1,3,2,4,1);HalvekSCharacter.addEnemy(21,1,1,12,2,1,2);initialization.end;"
      "HalvekSMap.end();Var.set(war,begun);";
  for (const bool byPlayer : {true, false}) {
    WindowGame game(kParty + (byPlayer ? kSortie : "Load.script(script/war.vf);"),
                    {.files = {{"script/war.vf", battle}}});
    if (byPlayer) {
      game.tapText("乙");
      game.tapText("出战");
    }
    ASSERT_TRUE(game.runUntil("war", "begun"));
    EXPECT_EQ(game.battle().ourlist.size(), 1);
    const std::vector<std::string> errors = game.takeErrors();
    if (byPlayer) {
      EXPECT_THAT(errors, ElementsAre());
    } else {
      EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("HalvekSCharacter.addOur(1,3,2,4,1)"),
                                            HasSubstr("position 1 lies beyond the sortie list"))));
    }
  }
}

TEST(Sortie, ABattleSheetThatThePictureListsLackNamesTheOfficerAndTheStatementOnce) {
  TestSetup setup = withWar();
  setup.files.merge(testTables());
  std::string& officers = setup.files["initialization/chara.wdr"];
  // The search starts at peo2, so the first sheet number after it is replaced. If either text were
  // gone, find would give npos and replace would throw.
  officers.replace(officers.find("<S>0</S>", officers.find("<peo2>")), 8, "<S>99</S>");
  WindowGame game(kParty + kSortie, setup);
  // 乙 is tapped twice, chosen and then dropped, yet his sheet may be reported only once.
  for (const char* name : {"乙", "甲", "乙"}) game.tapText(name);
  game.tapText("出战");
  EXPECT_TRUE(game.runUntil("war", "begun"));
  EXPECT_THAT(game.takeErrors(),
              ElementsAre(testing::EndsWith(
                  "HalvekWindow.preWar(script/war.vf): officer peo2's battle sheet S=99 is not in images/atk.vimg, "
                  "whose pictures are 0 to 0, nor in images/mov.vimg, whose pictures are 0 to 0, nor in "
                  "images/spc.vimg, whose pictures are 0 to 0")));
}

TEST(Sortie, ItsButtonsAndRowsStillWorkAfterAnotherWindowWasShown) {
  WindowGame game(kParty + kSortie, withWar());
  game.run("HalvekWindow.msg(告示,0);");
  game.tap({});
  game.tapText("甲");
  game.tapText("返回");
  EXPECT_THAT(game.texts(), ElementsAre());
  EXPECT_THAT(game.state().perWarList, ElementsAre(2));
  EXPECT_EQ(game.timesResumed(), 0);
}

TEST(Sortie, TheRosterRisesByLevelWithEqualOnesInPartyOrder) {
  // The script waits here so that the levels can be set before the window sorts the roster.
  WindowGame game(kParty + "HalvekMember.add(4);Wait.ctrl();");
  const auto& party = game.state().memberList;
  party[0]->lv = 10;
  party[1]->lv = party[3]->lv = 9;
  party[2]->lv = 2;
  game.run(kSortie);
  EXPECT_EQ(game.placeOf("丙").y, 100);
  EXPECT_EQ(game.placeOf("乙").y, 173);
  EXPECT_EQ(game.placeOf("丁").y, 246);
  // Rows are 73 apart, so 甲, last at level 10, would stand at 319, out of view until the wheel
  // turns.
  EXPECT_FALSE(game.shows("甲"));
  game.frames(1);
  game.host().wheel({400, 200}, -20);
  game.frames(60);
  EXPECT_TRUE(game.shows("甲"));
}

}  // namespace
}  // namespace varnel
