/*
 * Pins the numbers of the battle rules: chances, damage, experience, the end of statuses and the
 * weather. Where a rule draws at random, the test passes in a fixed draw, so a result can be
 * checked on either side of a limit. Plain formulas are called with bare numbers, and those that
 * need officers, terrain or troop types get a PaperBattle.
 */
#include <gtest/gtest.h>

#include "game/battle/rules/officer_changes.h"
#include "game/battle/rules/paper_battle.h"
#include "game/battle/rules/v_halvek_calculate.h"
#include "game/battle/rules/weather.h"

namespace varnel {
namespace {

struct Chance {
  int own;
  int opposing;
  int expected;
};

// The results below equality (3 against 5 gives 54) and above it (6 against 5 gives 92) lie on two
// lines that meet at 90, yet equal values give 89. A zero on the other side is no division: 1
// against 0 is 100, and 0 against 0 is 0.
TEST(Formulas, HitChanceKeepsItsRoundingAtEqualValues) {
  for (const auto [own, opposing, expected] : {Chance{11, 5, 100},
                                               {10, 5, 100},
                                               {6, 5, 92},
                                               {3, 5, 54},
                                               {0, 5, 0},
                                               {5, 5, 89},
                                               {20, 20, 89},
                                               {1, 0, 100},
                                               {0, 0, 0}}) {
    EXPECT_EQ(hitChance(own, opposing), expected) << own << " against " << opposing;
  }
}

// The chance climbs from 2 at equality to 20 at double, then faster to 100 at triple: a ratio of
// 1.5 gives 2 + 9 = 11, and 2.5 gives 20 + 40 = 60.
TEST(Formulas, FeatsGrowLikelierWithTheRatio) {
  for (const auto [own, opposing, expected] : {Chance{19, 20, 1},
                                               {20, 20, 2},
                                               {30, 20, 11},
                                               {40, 20, 20},
                                               {50, 20, 60},
                                               {60, 20, 100},
                                               {1, 0, 100},
                                               {0, 0, 0}}) {
    EXPECT_EQ(featChance(own, opposing), expected) << own << " against " << opposing;
  }
}

TEST(Formulas, AHitPassesOnEqualityAndChaosNeedsNoDraw) {
  PaperBattle battle({"11"});
  const auto weak = battle.add({.stats = 5});
  const auto strong = battle.add({.stats = 9});  // The weak one's chance is 50.
  EXPECT_TRUE(VHalvekCalculate::getHitrate(battle[weak], battle[strong], always(0.5)));
  EXPECT_FALSE(VHalvekCalculate::getHitrate(battle[weak], battle[strong], always(0.501)));

  battle.statuses[strong][STATUS_CHAOS].set();
  // The draw is empty here, so a target in chaos has to be hit before a draw is asked for.
  EXPECT_TRUE(VHalvekCalculate::getHitrate(battle[weak], battle[strong], Draw()));
}

TEST(Formulas, DamageTakesStatusTerrainAdvantageAndSpreadInThatOrder) {
  PaperBattle battle({"123"});
  ArmsEntry riders;
  riders.terrain.add("1", {.addition = 120});
  riders.restrain.add("2", 150);
  battle.tables.arms.add("1", riders);
  ArmsEntry archers;
  archers.terrain.add("2", {.addition = 70});
  battle.tables.arms.add("2", archers);

  const auto rider = battle.add({.tile = {0, 0}, .arms = 1, .stats = 45});
  const auto archer = battle.add({.tile = {1, 0}, .arms = 2, .stats = 31});
  const auto giant = battle.add({.tile = {2, 0}, .arms = 1, .stats = 200});
  // The rider's 45 and this 5 make 50, of which 120 percent is 60. The archer's 31 at 70 percent
  // is cut to 21.
  battle.statuses[rider][STATUS_ATTACK].set(5);
  const auto damage = [&](std::size_t from, std::size_t to, double draw) {
    return VHalvekCalculate::getHertValue(battle[from], battle[to], battle.grid, always(draw));
  };

  // 60 against 21 at level 10 gives 54, and the advantage 81.
  EXPECT_EQ(damage(rider, archer, 0.5), 81);
  // The spread runs from a tenth more at draw 0 to a tenth less near 1. It comes after the
  // advantage: 54 spread first would be cut to 59 and end at 88.
  EXPECT_EQ(damage(rider, archer, 0), 89);
  EXPECT_EQ(damage(rider, archer, 0.999), 72);
  // A terrain that the troop type does not list scales nothing.
  EXPECT_EQ(damage(rider, giant, 0.5), -35);
}

TEST(Formulas, StrategyDamageIsCutBeforeItIsMultiplied) {
  PaperBattle battle({"11"});
  const auto wise = battle.add({.stats = 52});
  const auto dull = battle.add({.stats = 41});
  // 57 is 38 times 1.5, and the 46 below is 31 times 1.5, cut again. Multiplying before the first
  // cut would keep a fraction that is lost here. A hert that is no number does no damage.
  EXPECT_EQ(VHalvekCalculate::getHertStrategyValue(battle[wise], battle[dull], {.hert = "1.5"}), 57);
  EXPECT_EQ(VHalvekCalculate::getHertStrategyValue(battle[dull], battle[wise], {.hert = "1.5"}), 46);
  EXPECT_EQ(VHalvekCalculate::getHertStrategyValue(battle[wise], battle[dull], {.hert = "hp_1"}), 0);
}

TEST(Formulas, ExperienceIsMoreAgainstAHigherLevelAndNeverNothing) {
  // The fields of Chance serve as level, target level and gain. Equal levels give 8, two levels up
  // add 2 each, three levels down take 1 each, and at ten down the gain stops at 1.
  for (const auto [level, targetLevel, expected] : {Chance{13, 10, 5}, {20, 10, 1}, {10, 10, 8}, {10, 12, 12}}) {
    EXPECT_EQ(experienceGain(level, targetLevel), expected);
  }
}

TEST(Statuses, TheChanceToEndGrowsToEightyPercent) {
  struct Case {
    double draw;
    int upkeepsSurvived;
  };
  // The chance is 20 percent at the first upkeep, then 40, 60 and 80, where it stays. A status
  // ends when the draw is below the chance: 0.4 outlasts 20 and 40 and ends at 60, so it survives
  // two upkeeps, while 0.8 outlasts them all.
  for (const auto [draw, upkeepsSurvived] : {Case{0.19, 0}, {0.2, 1}, {0.4, 2}, {0.79, 3}, {0.8, 9}}) {
    StatusArray statuses = healthyStatuses();
    Status& status = statuses[STATUS_ATTACK];
    status.set(-7);
    int survived = 0;
    for (int upkeep = 0; upkeep < 9; ++upkeep) {
      expireStatuses(statuses, always(draw));
      survived += status.active;
    }
    EXPECT_EQ(survived, upkeepsSurvived) << draw;
    EXPECT_EQ(status.amount, status.active ? -7 : 0);
    EXPECT_EQ(status.counter, status.active ? 4 : 0);
  }
}

TEST(Weather, ADrawWalksThePercentages) {
  EXPECT_EQ(drawWeather(kUsualWeather, 0.599), kClear);
  EXPECT_EQ(drawWeather(kUsualWeather, 0.6), kCloudy);
  EXPECT_EQ(drawWeather(kUsualWeather, 0.9), kRain);
  // The draw counts as 15 of 100: past the first 10, over the three zeros, and into the last 10.
  // The percentages end at 20, so a draw of 0.2 finds no weather.
  EXPECT_EQ(drawWeather({10, 0, 0, 0, 10}, 0.15), kSnow);
  EXPECT_EQ(drawWeather({10, 0, 0, 0, 10}, 0.2), std::nullopt);
}

}  // namespace
}  // namespace varnel
