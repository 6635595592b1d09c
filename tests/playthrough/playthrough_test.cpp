/*
 * Plays the campaign through a simulated Player and checks where it ends up, what happened on the
 * way and that the console gathered no errors. The fixture gives the tests a launch over a
 * temporary folder, so players started one after another within a test find the same saves.
 * progressOf() turns the state of a game into one string, and the tests of saving and resuming
 * compare such strings from before and after. A player is brought to a place with playUntil()
 * before a test saves or taps there.
 */
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playthrough/player/battle_taps.h"
#include "playthrough/player/player.h"
#include "support/temp_folder.h"

namespace varnel::playthrough {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

/// What a save has to bring back.
std::string progressOf(Player& player) {
  const VHalvekObject& game = player.console.state();
  std::string progress = fmt::format("{} round {}, {} silver, {} pieces;", player.place(), player.round(), game.money,
                                     game.itemsList.size());
  for (const MemberPtr& member : game.memberList) {
    progress += fmt::format(" {} lv {} exp {} defense {};", member->name, member->lv, member->exp(), member->defense());
  }
  // The lock yields nothing outside a battle, so a field scene is described by its party alone,
  // without unit positions.
  if (const auto battle = game.sMap.lock()) {
    for (const UnitPtr& unit : battle->units()) {
      progress += fmt::format(" {} at {},{};", unit->member->troops, unit->location().x, unit->location().y);
    }
  }
  return progress;
}

class Playthrough : public testing::Test {
 protected:
  // Has to stay above launch: members are initialised in the order of their declaration, and
  // launch takes this folder's path.
  TempFolder storage;
  const Launch launch{VARNEL_CAMPAIGN, storage.path()};
};

class SeededPlaythrough : public Playthrough, public testing::WithParamInterface<int> {};
// testing::Range leaves out its end, so the seeds are 1, 2, 3 and 4.
INSTANTIATE_TEST_SUITE_P(Seeds, SeededPlaythrough, testing::Range(1, 5));

TEST_P(SeededPlaythrough, SensiblePlayReachesTheEnding) {
  Player player(launch, GetParam());
  player.playUntil("ending");

  // playUntil() also returns when a battle is lost, so the place must be checked; save_file is
  // printed to tell where that was.
  EXPECT_EQ(player.place(), "ending") << "lost in " << player.console.variable("save_file");
  EXPECT_THAT(player.commandsGiven, IsSupersetOf({"攻击", "策略", "道具", "停止"}));
  player.returnToTitle();
  EXPECT_EQ(player.place(), "title");
  EXPECT_THAT(player.console.errors(), IsEmpty());
}

TEST_P(SeededPlaythrough, CarelessPlayLosesAndCanBeginAgain) {
  Player player(launch, GetParam(), Style::Careless);
  // This player does not get to the ending. The call returns at the defeat, and the next line
  // holds it to that.
  player.playUntil("ending");
  EXPECT_EQ(player.place(), "defeat");

  player.returnToTitle();
  EXPECT_EQ(player.place(), "title");
  // The second game begins in the same console, so units left over from the lost one would show in
  // the count below.
  player.playUntil("ford");
  EXPECT_EQ(player.console.state().sMap.lock()->ourlist.size(), 3);
  EXPECT_THAT(player.console.errors(), IsEmpty());
}

// There is one effect channel, so the next effect cuts off the one that plays.
TEST_F(Playthrough, TheHornThatOpensTheFirstBattleIsHeardBeforeAnyOtherEffect) {
  /// The horn's two notes, and the most of their fall.
  constexpr double kHornCallMs = 2400;
  Player player(launch, 1);
  Console& console = player.console;
  std::vector<std::pair<std::string, double>> heard;
  // Set before play starts, so that no sound is missed. The size of heard is the index of the
  // first sound not yet noted, and a frame with several new sounds adds them together.
  console.afterFrame = [&] {
    const std::vector<std::string>& played = console.host().soundsPlayed();
    while (heard.size() < played.size()) heard.emplace_back(played[heard.size()], console.host().loop().now());
  };
  player.playUntil("ford", 1);

  const auto horn = std::ranges::find(heard, "horn", &std::pair<std::string, double>::first);
  ASSERT_NE(horn, heard.end());
  const auto after = std::next(horn);
  // If no effect follows, the horn counts as sounding until now, and the check measures the time
  // played since it began.
  const double cutOff = after == heard.end() ? console.host().loop().now() : after->second;
  EXPECT_GE(cutOff - horn->second, kHornCallMs) << "cut off by " << (after == heard.end() ? "nothing" : after->first);
  EXPECT_THAT(console.errors(), IsEmpty());
}

TEST_F(Playthrough, AGameSavedInAFieldSceneAndInABattleIsFinishedInNewApplications) {
  struct Leg {
    std::string_view goal;
    int round;
  };
  std::string saved;
  // A Player lives for one pass, so the save in storage is what carries the game on. The first
  // pass has nothing to load, the second loads the camp and the third the marsh in round 4.
  for (const auto [goal, round] : {Leg{"camp", 0}, Leg{"marsh", 4}, Leg{"ending", 0}}) {
    Player player(launch, 7);
    if (!saved.empty()) {
      player.load(2);
      EXPECT_EQ(progressOf(player), saved);
    }
    player.playUntil(goal, round);
    ASSERT_EQ(player.place(), goal);
    if (goal != "ending") player.save(2);
    saved = progressOf(player);
    EXPECT_THAT(player.console.errors(), IsEmpty());
  }
}

TEST_F(Playthrough, AnySaveCanBeLoadedFromAnywhere) {
  constexpr int kVillage = 1;
  constexpr int kFord = 2;
  constexpr int kCamp = 3;
  constexpr int kMarsh = 4;
  Player player(launch, 8);
  std::map<int, std::string> saved;
  const auto saveAt = [&](std::string_view place, int round, int slot) {
    player.playUntil(place, round);
    player.save(slot);
    saved[slot] = progressOf(player);
  };
  saveAt("village", 0, kVillage);
  saveAt("ford", 2, kFord);
  saveAt("camp", 0, kCamp);
  saveAt("marsh", 2, kMarsh);

  // The first load is from a battle that the sortie window began; the rest are from restored games of both kinds.
  for (const int slot : {kFord, kMarsh, kMarsh, kFord, kVillage, kCamp, kCamp, kMarsh, kCamp, kFord}) {
    // The list goes forwards, backwards and to the same slot twice running, so a load is tried
    // from later, earlier and equal states.
    player.load(slot);
    EXPECT_EQ(progressOf(player), saved[slot]);
  }
  // The last load led to the ford. Play goes on to the marsh, back to the village by a load and on
  // to the camp, where recruits kept from the dropped game would raise the count above six.
  player.playUntil("marsh");
  player.load(kVillage);
  player.playUntil("camp");
  EXPECT_EQ(player.console.state().memberList.size(), 6);
  EXPECT_THAT(player.console.errors(), IsEmpty());
}

TEST_F(Playthrough, StrayResumesLeaveTheStoryWhereItIs) {
  constexpr Point kQuitButton{778, 415};
  constexpr Point kGeneral{408, 196};
  Player player(launch, 9);
  Console& console = player.console;
  const auto expectNoChange = [&](Point opener, std::string_view wayBack) {
    const std::string before = progressOf(player);
    console.tap(opener);
    console.waitFor(wayBack, [&] {
      // A speech may have taken the first tap, so the opener is tapped again until the way back
      // shows.
      if (console.showsSpeech()) console.host().tap(opener);
      return console.shows(wayBack);
    });
    console.tapText(wayBack);
    player.readOn();
    EXPECT_EQ(progressOf(player), before);
  };

  player.playUntil("ford", 2);
  player.save(1);
  // The first pass is in the battle as played, the second in the same battle restored from slot 1.
  for (const bool restored : {false, true}) {
    if (restored) player.load(1);
    expectNoChange(kQuitButton, "2.继续游戏");
    expectNoChange(kConditionButton, "继续游戏");
  }
  player.playUntil("camp");
  expectNoChange(kGeneral, "返回");
  expectNoChange(kQuitButton, "2.继续游戏");
  player.playUntil("marsh");

  // The marsh opens in rain, so fire is refused.
  const std::string before = progressOf(player);
  const VCoordinate scholar = console.state().sMap.lock()->getCharacterS(4)->location();
  // Both coordinates are the scholar's own tile, so it does not move before the strategy is
  // chosen, and no target is given.
  give(console, {scholar, scholar, "策略", "火攻"});
  EXPECT_TRUE(console.shows("此天气无法使用"));
  player.readOn();
  EXPECT_EQ(progressOf(player), before);
  EXPECT_THAT(console.errors(), IsEmpty());
}

}  // namespace
}  // namespace varnel::playthrough
