/*
 * Plays battles by taps and checks what the screen and the battle answer. Most tests build a
 * BattleGame from script text, wait for round 1, tap tiles or menu texts, and then look at the
 * texts shown. The camera is tested once through such a game and once by itself, where walk has to
 * be called by hand to move it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/battle_game.h"

namespace varnel {
namespace {

const std::string kFoe = "HalvekSCharacter.addEnemy(21,1,1,8,5,1,2);";
constexpr Point kProfileCloseButton{750, 30};

TEST(MapInput, ACommandMenuOpensInsideTheView) {
  for (const VCoordinate corner : {VCoordinate{0, 0}, {15, 0}, {0, 9}, {15, 9}}) {
    BattleGame game(BattleScript{fmt::format("HalvekSCharacter.addOur(0,0,{},{});", corner.x, corner.y) + kFoe});
    ASSERT_TRUE(game.awaitRound(1));
    game.tapTile(corner);
    game.tapText("原地待命");
    // Counting the two entries keeps the bounds checks from passing merely because no menu opened.
    int entries = 0;
    for (const ShownText& shown : game.host().stage().shownTexts()) {
      if (shown.text != "攻击" && shown.text != "取消") continue;
      ++entries;
      EXPECT_TRUE(kBattleView.contains({shown.place.x, shown.place.y})) << shown.text;
      EXPECT_TRUE(kBattleView.contains({shown.place.right(), shown.place.bottom()})) << shown.text;
    }
    EXPECT_EQ(entries, 2);
  }
}

TEST(MapInput, NeitherAButtonNorTheGroundBeyondTheGridIsATapOnTheMap) {
  const BattleScript script{.units = "HalvekSCharacter.addOur(0,0,1,1);" + kFoe, .map = "low"};
  BattleGame game(script, {{{"maps/low", mapFile(960, 480, openGrid(20, 6))}}});
  ASSERT_TRUE(game.awaitRound(1));
  EXPECT_THAT(game.takeErrors(), testing::ElementsAre(testing::HasSubstr("cells are not the 20 x 10 tiles")));

  // Row 8 lies on the picture, whose 480 pixels make 10 rows of 48, but below the grid's last row,
  // 5.
  game.tapTile({3, 8});
  EXPECT_FALSE(game.shows("平原"));
  game.tap({778, 105});
  EXPECT_TRUE(game.shows("回合结束"));
  EXPECT_FALSE(game.shows("平原"));
}

TEST(MapInput, AStrategyIsOfferedFromTheWholeNumberOfItsLevel) {
  constexpr VCoordinate kSage{3, 3};
  struct Case {
    std::string lv;
    bool offered;
  };
  // The officer's level is set to 1 below, so 1.5 counts as 1 and is offered, while 2 is not.
  for (const auto& [lv, offered] : {Case{"1.5", true}, Case{"1", true}, Case{"2", false}}) {
    const std::string arms = fmt::format("<data><Arms3><Strategy><a lv='{}'>3</a></Strategy></Arms3></data>", lv);
    BattleGame game(BattleScript{"HalvekSCharacter.addOur(1,3,3,3);" + kFoe}, {{{"initialization/Arms.wdr", arms}}});
    ASSERT_TRUE(game.awaitRound(1));
    game.battle()->getCharacterS(3)->member->lv = 1;
    game.tapTile(kSage);
    game.tapText("武将情报");
    game.tapText("策略属性");
    EXPECT_EQ(game.shows("水"), offered) << "the profile, at lv " << lv;
    // The profile has to go first, or its own text would answer the check of the strategy menu.
    game.tap(kProfileCloseButton);
    game.order(kSage, "策略");
    EXPECT_EQ(game.shows("水"), offered) << "the strategy menu, at lv " << lv;
  }
}

// The scripting guide's example, tap for tap.
TEST(Camera, StartsAtTheMapsCornerAndCentresTheUnitWhoseMenuATapOpens) {
  const BattleScript script{.units = "HalvekSCharacter.addOur(0,0,6,9);HalvekSCharacter.addEnemy(21,1,1,25,3,1,2);",
                            .map = "wide"};
  BattleGame game(script, {{{"maps/wide", mapFile(1440, 960, openGrid(30, 20))}}});
  ASSERT_TRUE(game.awaitRound(1));
  EXPECT_EQ(game.battle()->camera.mapCoordinate(), VCoordinate{});
  // This is the middle of tile (6,9). The tile's top edge at 432, less half of the view's 480,
  // gives the 192; across, 288 lies left of the middle, so x stays 0.
  game.tap({312, 456});
  game.frames(16);
  EXPECT_EQ(game.battle()->camera.mapCoordinate(), (VCoordinate{0, -192}));
  game.tapText("武将移动");
  // With the map moved up by 192, y 264 on the screen is 456 on the map, which makes the tile
  // (8,9).
  game.tap({408, 264});
  game.runUntil([&] { return game.shows("停止"); });
  EXPECT_EQ(game.battle()->getCharacterS(1)->xy(), (VCoordinate{8, 9} * kTileSize));
  game.tapText("停止");
  EXPECT_TRUE(game.battle()->getCharacterS(1)->isDone());
}

TEST(Camera, ComesToRestOnATargetThatIsNoWholeNumberOfTilesAway) {
  Camera camera;
  camera.setMapSize(1000, 700);
  camera.centreOn({990, 690});
  for (int tick = 0; tick < 10; ++tick) camera.walk();
  // Offsets are negative, so the far limit is the screen size less the map size. A target this
  // near the corner cannot be centred.
  EXPECT_EQ(camera.mapCoordinate(), (VCoordinate{SCREEN_WIDTH - 1000, SCREEN_HEIGHT - 700}));
  EXPECT_EQ(camera.walk(), VCoordinate{});
}

}  // namespace
}  // namespace varnel
