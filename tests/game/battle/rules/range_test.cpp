/*
 * Checks which tiles a unit can reach, in which order they are listed, and which way a route
 * takes. The range tests place units on a PaperBattle and call makePath; a slow but simple flood
 * serves as the reference for the order. The route tests call path on a bare grid, with either a
 * range or a troop type to limit it.
 */
#include <algorithm>
#include <map>
#include <random>

#include <gmock/gmock.h>

#include "game/battle/rules/paper_battle.h"
#include "game/battle/rules/v_halvek_star_s.h"

namespace varnel {
namespace {

using Route = VStarQuery::Route;
using testing::ElementsAre;
using testing::IsEmpty;

/// How far to the right a unit at the left end of a corridor gets.
int reachIn(PaperBattle& battle, int points) {
  battle.tables.arms.add("1", PaperBattle::footmen(points));
  const auto unit = battle.add({.side = BELONG_SELF});
  // The tiles include the unit's own, so the maximum is never taken of an empty list. Row 1 is
  // wall, so the greatest tile is the one furthest to the right.
  return std::ranges::max(VHalvekStarS(battle.grid).makePath(battle[unit], battle.field)).x;
}

TEST(MovementRange, OpponentsAndStageObjectsStandInTheWayButAlliesDoNot) {
  struct Case {
    const char* what;
    std::optional<PaperBattle::Troop> other;
    std::optional<Obstacle> obstacle;
    int reach;
  };
  // With 5 points and 1 a tile, the fourth tile leaves 1 and the fifth would leave 0. Beside an
  // opponent at most 1 point remains, so the unit can stop there but not go on. An object's number
  // is added to the terrain: 5 - 3 - 1 leaves 1 on the tile (2,0). A negative number holds the
  // unit where it enters.
  for (const Case& test : {
           Case{"a tile entered with no point left is out of reach", {}, {}, 4},
           Case{"ally", {{BELONG_FRIEND, {2, 0}}}, {}, 4},
           Case{"opponent", {{BELONG_ENEMY, {3, 0}}}, {}, 2},
           Case{"zone of control", {{BELONG_ENEMY, {2, 1}}}, {}, 2},
           Case{"costly object", {}, {{{1, 0}, 2}}, 2},
           Case{"object that holds", {}, {{{1, 0}, -1}}, 1},
           Case{"an object replaces a zone of control", {{BELONG_ENEMY, {2, 1}}}, {{{2, 0}, 1}}, 3},
           Case{"but not the opponent", {{BELONG_ENEMY, {2, 0}}}, {{{2, 0}, 0}}, 1},
       }) {
    PaperBattle battle({"1111111", "9999999"});
    if (test.other) battle.add(*test.other);
    if (test.obstacle) battle.field.obstacles.push_back(*test.obstacle);
    EXPECT_EQ(reachIn(battle, 5), test.reach) << test.what;
  }
}

/// The flood that tries every way, however often it has been there. Its order is the one that the computer relies on.
struct ExhaustiveFlood {
  const CodeGrid& grid;
  VCoordinate opponent;
  std::map<VCoordinate, int> points;
  Route found;

  void enter(VCoordinate tile) {
    if (points[tile] <= 0) return;
    // A tile keeps the place of its first visit, even when it is entered again later with more
    // points.
    if (std::ranges::count(found, tile) == 0) found.push_back(tile);
    for (const VCoordinate step : kBeside) {
      const VCoordinate next = tile + step;
      const std::string& code = terrainCode(grid, next);
      // An empty code means a tile outside the grid. A tile already found is tried again only if
      // it has fewer points than the tile it is reached from, compared before the cost comes off.
      if (code.empty() || (std::ranges::count(found, next) > 0 && points[next] >= points[tile])) continue;
      points[next] = points[tile] - toInteger(code) - (next == opponent ? 255 : 0);
      if (std::ranges::count(kBeside, next - opponent) > 0) points[next] = std::min(points[next], 1);
      enter(next);
    }
  }
};

TEST(MovementRange, TilesComeInTheOrderOfAnExhaustiveFlood) {
  std::mt19937 random(7);
  for (int trial = 0; trial < 300; ++trial) {
    std::vector<std::string> rows(6, std::string(6, '1'));
    // The fixed seed and the plain remainder give the same grids with every standard library,
    // which the library's distributions would not promise.
    for (std::string& row : rows) std::ranges::generate(row, [&] { return "01111223"[random() % 8]; });
    PaperBattle battle(rows);
    const int points = 2 + trial % 5;
    battle.tables.arms.add("1", PaperBattle::footmen(points));
    const auto unit = battle.add({.side = BELONG_SELF, .tile = {2, 3}});
    // The enemy goes down column 4 while the points go from 2 to 6, so each of the 30 pairings
    // comes up ten times.
    const auto enemy = battle.add({.tile = {4, trial % 6}});

    ExhaustiveFlood reference{battle.grid, battle[enemy].tile, {{battle[unit].tile, points}}};
    reference.enter(battle[unit].tile);
    ASSERT_EQ(VHalvekStarS(battle.grid).makePath(battle[unit], battle.field), reference.found) << "trial " << trial;
  }
}

TEST(MovementRange, TheFloodEndsOnAnyTable) {
  // A cost of 0 or less never uses up the points, so a flood that went on while points remained or
  // grew would not end. Each of the 40 x 40 tiles has to be listed once.
  for (const int cost : {1, 0, -3}) {
    PaperBattle battle(std::vector<std::string>(40, std::string(40, '1')));
    ArmsEntry arms{.distance = 1'000'000};
    arms.terrain.add("1", {.cost = cost});
    battle.tables.arms.add("1", arms);
    const auto unit = battle.add({});
    EXPECT_EQ(VHalvekStarS(battle.grid).makePath(battle[unit], battle.field).size(), 1600U) << cost;
  }
}

TEST(BattleRoute, KeepsToTheRangeOrToWhatTheTroopsCanCross) {
  const PaperBattle battle({"191", "151"});
  const ArmsEntry arms = PaperBattle::footmen(5);
  VHalvekStarS star(battle.grid);
  using At = VCoordinate;

  // A route leaves out its start and includes its goal. This one costs 1 + 5 + 1 + 1 = 8, more
  // than the troop's 5 points: the troop type decides what can be crossed, not how far. Given a
  // range instead, the next route goes straight over the 9.
  EXPECT_THAT(star.path({0, 0}, {2, 0}, {}, &arms), ElementsAre(At{0, 1}, At{1, 1}, At{2, 1}, At{2, 0}));
  EXPECT_THAT(star.path({0, 0}, {2, 0}, {{1, 0}, {2, 0}}), ElementsAre(At{1, 0}, At{2, 0}));
  EXPECT_THAT(star.path({0, 0}, {2, 0}, {{1, 0}}), IsEmpty());
  EXPECT_THAT(star.path({0, 0}, {1, 0}, {}, &arms), IsEmpty());
  EXPECT_THAT(star.path({0, 0}, {-1, 0}, {}, &arms), IsEmpty());
  // A column past the edge means the last but one.
  EXPECT_THAT(star.path({0, 1}, {3, 1}, {}, &arms), ElementsAre(At{1, 1}));
}

}  // namespace
}  // namespace varnel
