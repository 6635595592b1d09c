/*
 * Checks what the computer chooses for one unit on a small paper battle. The constructor fills the
 * tables with a terrain, three strategies and four troop types; each test then places units, and
 * decide turns the choice into a short text of tile, deed and target. Later steps of a test build
 * on the state that earlier ones left, so the order of the lines matters.
 */
#include <gtest/gtest.h>

#include "game/battle/rules/paper_battle.h"
#include "game/battle/rules/v_halvek_calculate.h"
#include "game/battle/rules/v_halvek_character_sai.h"
#include "game/battle/rules/weather.h"

namespace varnel {
namespace {

enum TroopType : int { kFoot = 1, kBow, kSage, kDabbler };

class ComputerOpponent : public testing::Test, protected PaperBattle {
 protected:
  // The 9s shut the tiles (8,3) and (9,3) off from the rest of the grid.
  ComputerOpponent() : PaperBattle({"1111111111", "1111111111", "1111111999", "1111111911"}) {
    tables.terrain.add("1", {.meff = {kFire}});
    tables.strategy.add("1", {.name = "fire", .cost = 6, .type = kFire, .belong = 1, .range = {{2, 0}}});
    tables.strategy.add("2", {.name = "wake", .type = kWake, .range = kBeside});
    tables.strategy.add("3", {.name = "heal", .type = kHeal, .range = kBeside});

    // Four points at 1 a tile carry a unit three tiles, since a tile entered with no point left is
    // out of reach. Hence the march to 3,0 in the last test.
    ArmsEntry arms = footmen(4);
    tables.arms.add(std::to_string(kFoot), arms);
    arms.rangeAttack = {{2, 0}, {-2, 0}};
    tables.arms.add(std::to_string(kBow), arms);
    arms = footmen(4);
    arms.strategyList = {{"1", 10}, {"2"}, {"3"}};
    arms.type = 1;
    tables.arms.add(std::to_string(kSage), arms);
    arms.type = 2;
    tables.arms.add(std::to_string(kDabbler), arms);
  }

  /// "x,y", then the strategy or "attack", then the target's position in the battlefield.
  std::string decide(std::size_t actor, double draw = 0.5) {
    VHalvekStarS star(grid);
    const auto decision = VHalvekCharacterSAI::getAttTarget(actor, field, star, always(draw));
    if (!decision) return "nothing";
    if (!decision->target) return decision->tile.toString() + " march";
    return fmt::format("{} {} {}", decision->tile.toString(), decision->strategy ? decision->strategy->name : "attack",
                       *decision->target);
  }
};

TEST_F(ComputerOpponent, HealsBeforeItCuresAndCuresBeforeItCasts) {
  add({.side = BELONG_SELF, .tile = {4, 0}});
  const auto sage = add({.tile = {2, 0}, .arms = kSage});
  const auto dazed = add({.tile = {1, 0}});
  const auto weak = add({.tile = {2, 3}});
  EXPECT_EQ(decide(sage), "2,0 fire 0");

  // Earlier needs stay in place, so each new answer outranks the one before: the foe can still be
  // burnt here, and the poisoned ally still waits when the weak one is healed.
  statuses[dazed][STATUS_POISON].set();
  EXPECT_EQ(decide(sage), "2,0 wake 2");

  officers[weak].troops = 24;
  EXPECT_EQ(decide(sage), "2,2 heal 3");

  // This status keeps the sage from its strategies although both allies still need one, so it
  // walks up to the foe and strikes.
  statuses[sage][STATUS_STATEGY].set();
  EXPECT_EQ(decide(sage), "3,0 attack 0");
}

TEST_F(ComputerOpponent, CastsOnlyWhatLevelPointsWeatherAndInclinationAllow) {
  add({.side = BELONG_SELF, .tile = {4, 0}});
  const auto dabbler = add({.tile = {2, 0}, .arms = kDabbler, .command = COMMAND_STAND_DEFENSE});
  // The foe stands two tiles to the right, just where fire reaches, so the unit need not move. A
  // draw of 0.5 is already too high for type 2, while the sage of type 1 casts at it.
  EXPECT_EQ(decide(dabbler, 0.49), "2,0 fire 0");
  EXPECT_EQ(decide(dabbler, 0.5), "nothing");

  field.weatherIndex = kRain;
  EXPECT_EQ(decide(dabbler, 0), "nothing");
  field.weatherIndex = kCloudy;
  officers[dabbler].strategy = 5;
  EXPECT_EQ(decide(dabbler, 0), "nothing");
  officers[dabbler].strategy = 6;
  EXPECT_EQ(decide(dabbler, 0), "2,0 fire 0");
  officers[dabbler].lv = 9;
  EXPECT_EQ(decide(dabbler, 0), "nothing");
}

TEST_F(ComputerOpponent, PrefersAKillThenASafeBlowThenTheHarderSafeBlow) {
  const auto first = add({.side = BELONG_SELF, .tile = {2, 0}});
  const auto second = add({.side = BELONG_SELF, .tile = {1, 1}, .stats = 10});
  const auto actor = add({.tile = {2, 1}, .command = COMMAND_STAND_DEFENSE});
  EXPECT_EQ(decide(actor), "2,1 attack 0") << "both strike back, so the first stays whatever the damage";

  // This drops the unit alone; its officer and statuses stay in their deques. For units added from
  // here on the positions in the battlefield and in the deques differ, while first and second
  // still fit both.
  field.units.pop_back();
  add({.side = BELONG_FRIEND, .tile = {3, 1}, .arms = kBow});
  EXPECT_EQ(decide(add({.tile = {2, 1}, .command = COMMAND_STAND_DEFENSE})), "2,1 attack 2");

  field.units.pop_back();
  // Both bowmen strike two tiles away and cannot answer a blow from beside them. This one defends
  // with 40 instead of 50, so it loses more.
  add({.side = BELONG_FRIEND, .tile = {2, 2}, .arms = kBow, .stats = 40});
  const auto last = add({.tile = {2, 1}, .command = COMMAND_STAND_DEFENSE});
  EXPECT_EQ(decide(last), "2,1 attack 3");

  officers[second].troops = 55;
  EXPECT_EQ(decide(last), "2,1 attack 1");
  // Now 0 and 1 would both fall to one blow, and the earlier of them is taken.
  officers[first].troops = 35;
  EXPECT_EQ(decide(last), "2,1 attack 0");
}

TEST_F(ComputerOpponent, MarchesAlongTheRouteToTheNearestOpponentThatItCanReach) {
  add({.side = BELONG_SELF, .tile = {8, 3}});  // Walled in.
  const auto marcher = add({.tile = {0, 0}});
  EXPECT_EQ(decide(marcher), "0,0 march");

  add({.side = BELONG_SELF, .tile = {9, 0}});
  EXPECT_EQ(decide(marcher), "3,0 march");
  add({.tile = {3, 0}});
  EXPECT_EQ(decide(marcher), "2,0 march");
  add({.tile = {2, 0}});
  EXPECT_EQ(decide(marcher), "0,0 march") << "one step alone is not worth it";

  field.units[marcher].command = COMMAND_PASSIVE;
  EXPECT_EQ(decide(marcher), "nothing");
}

}  // namespace
}  // namespace varnel
