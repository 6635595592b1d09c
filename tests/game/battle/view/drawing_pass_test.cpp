/*
 * Reads single pixels of a running battle to check what is drawn and when. Each test compares a
 * pixel with the colour of bare ground.
 */
#include <gtest/gtest.h>

#include "support/test_assets.h"

namespace varnel {
namespace {

/// One own unit stands at the right edge of the view, on the tile (15, 2).
const std::string kBattle = kLoadAssets +
                            "HalvekMember.add(1,1);HalvekMember.preWar(1);HalvekSMap.start(1);initialization.start;"
                            "addMap(maps,battle);HalvekSCharacter.addOur(0,0,15,2);"
                            "HalvekSCharacter.addEnemy(21,1,0,1,1,1,2);initialization.end;HalvekSMap.end();";

TEST(DrawingPass, AUnitIsStillDrawnInTheTickThatHidesIt) {
  TestGame game(kBattle + "HalvekSCharacter.pullout(21);Var.set(gone,1);Wait.ctrl();", {.files = testAssets()});
  // Bare ground is read on tile (1,3), two rows below the middle of the enemy's tile (1,1).
  const Rgb ground = game.pixel(72, 168);
  ASSERT_TRUE(game.runUntil("gone", "1"));
  EXPECT_NE(game.pixel(72, 72), ground);
  game.frames(4);
  EXPECT_EQ(game.pixel(72, 72), ground);
}

TEST(DrawingPass, AnAimReachesPastTheEdgeOfTheView) {
  TestGame game(kBattle + "HalvekSAttack.start(0);", {.files = testAssets()});
  // With 48 pixels to a tile, x 799 falls in column 16, next to the unit in column 15.
  const Rgb bare = game.pixel(799, 130);
  game.tap({740, 120});
  game.tapText("原地待命");
  game.tapText("攻击");
  game.frames(4);
  EXPECT_NE(game.pixel(799, 130), bare);
}

}  // namespace
}  // namespace varnel
