/*
 * Plays whole battles through BattleGame, by taps, orders and script statements, and checks what
 * becomes of units, rounds, triggers and reported errors. A test describes its battle as a script,
 * waits for a round in which the player can act, gives orders and waits for the next round. Most
 * of the rules of combat are kept out of the way by fixing every draw at 0.5 where the size of a
 * blow matters. Errors are compared as complete lists, so an extra or repeated line fails a test
 * too.
 */
#include <random>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/battle/flow/v_halvek_smap_method.h"
#include "game/battle/rules/weather.h"
#include "support/battle_game.h"
#include "support/test_tables.h"

namespace varnel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr VCoordinate kHero{3, 3};
constexpr VCoordinate kFoe{4, 3};
const std::string kHeroAlone = "HalvekSCharacter.addOur(0,3,3,3);";
/// The foe never moves.
const std::string kFaceToFace = kHeroAlone + "HalvekSCharacter.addEnemy(21,1,1,4,3,1,2);";
// Far from the hero, so it takes no part in the blows, yet as a second enemy it keeps the battle
// from being won when another falls.
const std::string kFarFoe = "HalvekSCharacter.addEnemy(22,1,1,14,8,1,2);";

/// A battle in which every draw is 0.5: each blow lands and takes 26 troops, and none is double or critical.
struct EvenBattle : BattleGame {
  explicit EvenBattle(const BattleScript& script) : BattleGame(script) {
    host().fixRandom(0.5);
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and so cannot be
    // used in a constructor.
    EXPECT_TRUE(awaitRound(1));
  }

  // The tests go on to fell the unit with a single attack or strategy, so the loss by itself must
  // leave it on the map.
  void weaken(int officer) { run(fmt::format("HalvekSCharacter.change({},hp,-999);", officer)); }
};

TEST(BattleSetUp, AUnitOutsideTheGridIsReportedAndPlacedAllTheSame) {
  // Columns run from 0 to 15 and rows from 0 to 9, so 16, 10 and -1 each lie one step beyond an
  // edge.
  for (const std::string unit : {"HalvekSCharacter.addOur(1,3,16,3)", "HalvekSCharacter.addEnemy(21,1,1,3,10,1,2)",
                                 "HalvekSCharacter.addFriend(4,1,1,-1,0,1,2)"}) {
    BattleGame game(BattleScript{kHeroAlone + kFarFoe + unit + ";"});
    ASSERT_TRUE(game.awaitRound(1)) << unit;
    // The hero, the far foe and the misplaced unit, which must not be dropped.
    EXPECT_EQ(game.battle()->units().size(), 3) << unit;
    EXPECT_THAT(game.takeErrors(),
                ElementsAre(AllOf(HasSubstr(unit), HasSubstr("lies outside the map, which is 16 by 10 tiles"))));
  }
}

TEST(BattleSetUp, ASheetOrAFaceThatThePictureListsLackNamesTheOfficerAndTheStatementInOneLine) {
  constexpr std::string_view kSheet =
      "battle sheet S=99 is not in images/atk.vimg, whose pictures are 0 to 0, nor in images/mov.vimg, whose pictures "
      "are 0 to 0, nor in images/spc.vimg, whose pictures are 0 to 0";
  constexpr std::string_view kFace = "face Face=7 is not in images/face.vimg, whose pictures are 0 to 0";
  struct Case {
    int sheet;
    int face;
    std::string fault;
  };
  for (const auto& [sheet, face, fault] : {
           Case{99, 0, fmt::format("officer peo22's {}", kSheet)},
           Case{0, 7, fmt::format("officer peo22's {}", kFace)},
           Case{99, 7, fmt::format("officer peo22's {}, and peo22's {}", kSheet, kFace)},
       }) {
    SCOPED_TRACE(fault);
    GameFiles files = testTables();
    std::string& officers = files["initialization/chara.wdr"];
    // Both searches below start here, so they change the far foe's entry and not that of an
    // earlier officer. The replacements lie behind this offset and leave it valid.
    const std::size_t far = officers.find("<peo22>");
    // The counts 8 here and 14 below are the lengths of "<S>0</S>" and "<Face>0</Face>".
    officers.replace(officers.find("<S>0</S>", far), 8, fmt::format("<S>{}</S>", sheet));
    officers.replace(officers.find("<Face>0</Face>", far), 14, fmt::format("<Face>{}</Face>", face));
    BattleGame game(BattleScript{kHeroAlone + kFarFoe}, {files});
    ASSERT_TRUE(game.awaitRound(1));
    // The officer is shown on either side of a duel, and then in the profile, to prove that no
    // later use of the missing pictures adds a line to the one from the set-up.
    game.run(
        "HalvekWindow.singled(1,22);HalvekWindow.singledend();HalvekWindow.singled(22,1);"
        "HalvekWindow.singledend();");
    // The unit profile shows the same face.
    game.tapTile({14, 8});
    game.frames(30);
    game.tapText("武将情报");
    ASSERT_TRUE(game.shows("敌军"));
    // Errors quote a statement without its semicolon, so the last character is cut off.
    const std::string placed = kFarFoe.substr(0, kFarFoe.size() - 1);
    EXPECT_THAT(game.takeErrors(), ElementsAre(testing::EndsWith(placed + ": " + fault)));
  }
}

// Tiles are 48 pixels wide: 960 x 576 gives 20 x 12 of them, which the grid must match, while 800
// / 48 leaves a remainder. "padded" has 1.5 times the bytes its picture needs and must still pass
// without an error.
TEST(BattleSetUp, AMapThatIsNoBattleMapIsReportedAndPlayedAllTheSame) {
  struct Case {
    std::string map;
    std::string error;  // none: it is a battle map
  };
  for (const auto& [map, error] : {
           Case{"large", ""},
           {"padded", ""},
           {"field",
            "addMap(maps,field): maps/field is a field map, not a battle map: the sides of its 800 x 480 picture are "
            "not multiples of 48, the size of a tile"},
           {"short",
            "addMap(maps,short): maps/short is no battle map: its 19 x 12 cells are not the 20 x 12 tiles of its 960 "
            "x 576 picture"},
       }) {
    BattleGame game(BattleScript{.units = kHeroAlone + kFarFoe, .map = map},
                    {{{"maps/large", mapFile(960, 576, openGrid(20, 12))},
                      {"maps/padded", mapFile(960, 576, openGrid(20, 12), 1.5)},
                      {"maps/short", mapFile(960, 576, openGrid(19, 12))}}});
    EXPECT_TRUE(game.awaitRound(1)) << map;
    if (error.empty()) {
      EXPECT_THAT(game.takeErrors(), ElementsAre()) << map;
    } else {
      EXPECT_THAT(game.takeErrors(), ElementsAre(testing::EndsWith(error)));
    }
  }
}

// The picture needs 960 * 576 * 4 = 2211840 bytes. Twice that is refused, where one and a half
// times is let pass.
TEST(BattleSetUp, AMapOfTwiceThePicturesBytesIsRefusedWithOneLine) {
  BattleGame game(BattleScript{.units = kHeroAlone + kFarFoe, .map = "double"},
                  {{{"maps/double", mapFile(960, 576, openGrid(20, 12), 2)}}});
  // The script halts and no round ever comes, so the test lets a fixed number of frames go by.
  game.frames(300);
  EXPECT_FALSE(game.battle()->isOpen());
  EXPECT_THAT(game.takeErrors(), ElementsAre(testing::EndsWith(
                                     "addMap(maps,double): maps/double cannot be loaded: its 960 x 576 picture takes "
                                     "2211840 bytes, and 4423680 follow its grid, as pixels of more than 4 bytes "
                                     "would give; the script is halted")));
}

TEST(Battle, IsWonByTapsAlone) {
  EvenBattle game({kHeroAlone + "HalvekSCharacter.addEnemy(21,1,1,7,3,1,2);"});
  game.tapTile(kHero);
  game.tapText("武将移动");
  game.tapTile({6, 3});
  ASSERT_TRUE(game.runUntil([&] { return game.shows("攻击"); }));
  game.tapText("攻击");
  game.tapTile({7, 3});
  ASSERT_TRUE(game.awaitRound(2));
  EXPECT_LT(game.battle()->enemylist[0]->member->troops, 80) << "a blow, and a counter in the enemy's phase";

  // The first attack was made in round 1, so this loop attacks in rounds 2 to 7 at most and then
  // awaits the round that follows.
  for (int round = 3; round < 9 && !game.isDecided(); ++round) {
    game.attack({6, 3}, {7, 3});
    ASSERT_TRUE(game.awaitRound(round));
  }
  EXPECT_EQ(game.var("outcome"), "won");
}

TEST(Battle, IsLostByTapsAlone) {
  // The foe's last argument is 0, where the foes that stay put have 2: it has to come to the hero,
  // who never leaves his tile.
  EvenBattle game({kHeroAlone + "HalvekSCharacter.addEnemy(22,1,1,12,3,1,0);"});
  for (int round = 2; round < 12 && !game.isDecided(); ++round) {
    game.order(kHero, "停止");
    ASSERT_TRUE(game.awaitRound(round));
  }
  EXPECT_EQ(game.var("outcome"), "lost");
}

// Both units are officer 21, and the one struck is second in the list. A death looked up by
// officer number would find the far twin first.
TEST(Battle, OfTwinsTheOneThatWasStruckDies) {
  EvenBattle game({"HalvekSCharacter.addEnemy(21,1,1,14,8,1,2);" + kFaceToFace});
  const UnitList twins = game.battle()->enemylist;
  // One blow takes 26 troops, so this unit is sure to fall to it.
  twins[1]->member->troops = 1;
  game.attack(kHero, kFoe);
  ASSERT_TRUE(game.awaitRound(2));
  EXPECT_TRUE(twins[0]->isFighting());
  EXPECT_FALSE(twins[1]->visible);
}

// The only enemy is hidden, so its side has nobody to act. The round must still go on, and the
// lack of visible enemies must not count as a victory.
TEST(Battle, APhaseOfHiddenEnemiesPassesOn) {
  EvenBattle game({kHeroAlone + "HalvekSCharacter.addEnemy(21,1,1,4,3,0,0);"});
  game.order(kHero, "停止");
  EXPECT_TRUE(game.awaitRound(2));
  EXPECT_FALSE(game.isDecided());
}

TEST(Battle, GoesOnWhateverADeathHookDoesToItsUnit) {
  // The hook leaves its dying unit alone, withdraws it, hides it or moves it. The far foe keeps
  // the battle open, so round 2 can be awaited in each case.
  for (const std::string deed :
       {"", "HalvekSCharacter.pullout(21);", "HalvekSCharacter.show(21,0);", "HalvekSCharacter.outRect(1,4,3,4,3);"}) {
    SCOPED_TRACE(deed);
    EvenBattle game({kFaceToFace + kFarFoe, "function checkHp(a,b,c);Var.set(checkHp0,1);" + deed + "endfunction;",
                     "HalvekSCharacter.checkHp(21,0,0,@checkHp0==0);"});
    game.weaken(21);
    game.attack(kHero, kFoe);
    ASSERT_TRUE(game.awaitRound(2));
    EXPECT_EQ(game.var("checkHp0"), "1");
    EXPECT_FALSE(game.battle()->enemylist[0]->visible);
  }
}

TEST(Battle, AFallenUnitThatATriggerLeftOnTheMapGetsNoTurn) {
  // The wind fells two, and the trigger comes between their deaths.
  EvenBattle game(
      {"HalvekSCharacter.addOur(1,3,3,3);HalvekSCharacter.addEnemy(21,1,1,4,3,1,0);"
       "HalvekSCharacter.addEnemy(4,1,1,4,4,1,0);" +
           kFarFoe,
       "function atRound(a,b);Var.set(armed,0);endfunction;", "HalvekSCharacter.atRound(-,-,@armed==1);"});
  game.weaken(21);
  game.weaken(4);
  // Armed only after both units are weakened, so that the trigger waits for the strategy. The hook
  // sets it back to 0, which shows below that it has run.
  game.run("Var.set(armed,1);");
  game.order(kHero, "策略");
  game.frames(1);
  // The menu is scrolled first, to bring the strategy tapped below into reach.
  game.host().wheel(game.middleOf("火"), -10);
  game.frames(60);
  game.tapText("风");
  game.tapTile(kFoe);
  ASSERT_TRUE(game.awaitRound(2));
  EXPECT_EQ(game.var("armed"), "0");
  EXPECT_EQ(game.battle()->enemylist[1]->member->troops, 0);
  // This foe's last argument lets it move, so standing where it was placed shows that it had no
  // turn.
  EXPECT_EQ(game.battle()->enemylist[1]->location(), (VCoordinate{4, 4}));
}

/// The hero, a sage, knows one strategy "试", which reaches its own tile and the foe two tiles away.
struct CastingBattle : BattleGame {
  // The hero's tile {3,3} plus the range's second offset, 2,0.
  static constexpr VCoordinate kFoeTwoAway{5, 3};

  CastingBattle(std::string_view type, std::string_view belong, std::string_view hert)
      : BattleGame(BattleScript{"HalvekSCharacter.addOur(1,3,3,3);HalvekSCharacter.addEnemy(21,1,1,5,3,1,2);"},
                   {{{"initialization/Strategy.wdr", strategies(type, belong, hert)},
                     {"initialization/Arms.wdr", "<data><Arms3><Strategy><a>9</a></Strategy></Arms3></data>"}}}) {
    host().fixRandom(0.5);
    EXPECT_TRUE(awaitRound(1));
  }

  static std::string strategies(std::string_view type, std::string_view belong, std::string_view hert) {
    return fmt::format(
        "<data><Strategy9><Name>试</Name><Cost>1</Cost><Num>6</Num><At>3</At><Type>{}</Type><Belong>{}</Belong>"
        "<Hert>{}</Hert><Range><a>0,0</a><a>2,0</a></Range><Att><a>0,0</a></Att></Strategy9></data>",
        type, belong, hert);
  }
};

// Type and side are compared as text: "08" and "01" are equal to 8 and 1 as numbers, but must have
// no effect.
TEST(Battle, AStrategyWorksByItsTypeAndSideAsTheyAreWritten) {
  struct Case {
    std::string type, belong, hert;
    VCoordinate target;
    int change;  ///< Of the target's troops: its sign.
  };
  const Case cases[]{{"8", "0", "hp_1", kHero, 1},
                     {"08", "0", "hp_1", kHero, 0},
                     {"1", "1", "1", CastingBattle::kFoeTwoAway, -1},
                     {"1", "01", "1", CastingBattle::kFoeTwoAway, 0}};
  for (const auto& [type, belong, hert, target, change] : cases) {
    SCOPED_TRACE(type + "/" + belong);
    CastingBattle game(type, belong, hert);
    // The hero is weakened first, since healing could not show on full troops.
    game.run("HalvekSCharacter.change(3,hp,-50);");
    const MemberPtr aimedAt = game.battle()->getCharacterS(target == kHero ? 3 : 21)->member;
    const int before = aimedAt->troops;

    game.order(kHero, "策略");
    game.tapText("试");
    game.tapTile(target);
    ASSERT_TRUE(game.awaitRound(2));
    // Reduces the change to its sign: 50 to 60 gives 1 - 0 = 1, 60 to 50 gives 0 - 1 = -1, and no
    // change gives 0.
    EXPECT_EQ((aimedAt->troops > before) - (aimedAt->troops < before), change);
  }
}

TEST(Battle, TheStrategyMenuTakesForFireOnlyWhatIsWritten1) {
  for (const auto& [type, refused] : {std::pair{"1", true}, std::pair{"01", false}}) {
    CastingBattle game(type, "1", "1");
    // Rain forbids fire, so a refusal shows that the menu took the strategy for fire. Type "01" is
    // not taken for it and goes on to aiming.
    game.battle()->weatherIndex = kRain;
    game.order(kHero, "策略");
    game.tapText("试");
    EXPECT_EQ(game.shows("此天气无法使用"), refused) << type;
    EXPECT_EQ(game.battle()->aim.strategy.has_value(), !refused) << type;
  }
}

// The first condition has a single "=", and the unset variable reads as "null", hence "null=1" in
// the message. Three rounds go by, so a report made once per round would show up as extra lines.
TEST(Battle, ATriggerWhoseConditionComparesNothingOrIsLeftOffNeverFiresAndIsReportedOnce) {
  for (const auto& [trigger, fault] : {
           std::pair<std::string, std::string>{"HalvekSCharacter.atRound(-,-,@fired=1)",
                                               "\"null=1\" compares nothing, so it does not hold"},
           {"HalvekSCharacter.atRound(-,-)", "too few arguments: it takes 3 arguments, and has 2"},
       }) {
    BattleGame game(
        BattleScript{kHeroAlone + kFarFoe, "function atRound(a,b);Var.set(fired,1);endfunction;", trigger + ";"});
    for (const int round : {1, 2}) {
      ASSERT_TRUE(game.awaitRound(round));
      game.order(kHero, "停止");
    }
    ASSERT_TRUE(game.awaitRound(3));
    EXPECT_EQ(game.var("fired"), "null");
    EXPECT_THAT(game.takeErrors(), ElementsAre(AllOf(HasSubstr(trigger + ": " + fault))));
  }
}

TEST(Battle, ATileTriggerFiresOnceBetweenTwoActions) {
  EvenBattle game({kHeroAlone + "HalvekSCharacter.addOur(1,3,3,6);" + kFarFoe,
                   "function characterAt_1_3_3();HalvekWindow.addMoney(1);endfunction;",
                   "HalvekSCharacter.atCoordinate(1,3,3);"});
  const int before = game.state().money;
  // The other unit acts while the hero already stands on the tile. The money must rise by exactly
  // 1, although he remains there for the 200 frames that follow.
  game.order({3, 6}, "停止");
  game.frames(200);
  EXPECT_EQ(game.state().money, before + 1);
}

TEST(Battle, AUnitThatHasStruckBackLandsNoBlowFromALaterPose) {
  // The second unit of the player's keeps the phase open after the hero's attack, so round 1 can
  // be awaited again.
  EvenBattle game({kFaceToFace + "HalvekSCharacter.addOur(1,3,3,6);"});
  game.attack(kHero, kFoe);
  ASSERT_TRUE(game.awaitRound(1));
  const MemberPtr hero = game.battle()->ourlist[0]->member;
  const int troops = hero->troops;
  // Makes sure that the foe did strike back, without which the rest would prove nothing.
  ASSERT_LT(troops, 100);

  // Plays the foe's attack pose outside any attack. The counter it dealt before must not land a
  // second time.
  game.run("HalvekSCharacter.changeAction(21,ATK);Var.set(played,1);");
  ASSERT_TRUE(game.runUntil("played", "1"));
  game.frames(100);
  EXPECT_EQ(hero->troops, troops);
}

TEST(Battle, AHookMayEndItInTheMiddleOfATickAndTheNextStartsClean) {
  const BattleScript next{kFaceToFace};
  BattleGame game({kFaceToFace, "function checkHp(a,b,c);Layer.clear(-);Load.script(next.vf);endfunction;",
                   "HalvekSCharacter.checkHp(21,0,99,1==1);"},
                  {{{"next.vf", next.text()}}});
  game.host().fixRandom(0.5);
  ASSERT_TRUE(game.awaitRound(1));
  // Kept because game.battle() gives the next battle once that is loaded, and the wait below asks
  // about this one.
  const auto first = game.battle();
  game.attack(kHero, kFoe);
  ASSERT_TRUE(game.runUntil([&] { return first->hasEnded(); }));

  ASSERT_TRUE(game.awaitRound(1));
  game.order(kHero, "停止");
  ASSERT_TRUE(game.awaitRound(2));
  EXPECT_TRUE(game.battle()->enemylist[0]->isFighting());
}

TEST(Battle, EveryPhaseEndsWhenTheComputerPlaysBothSides) {
  // Officer 11 blocks every blow, so two of them would stand for ever.
  const std::vector officers{2, 3, 12, 13, 14, 15, 16, 21, 22, 23};
  for (unsigned seed = 1; seed <= 25; ++seed) {
    SCOPED_TRACE(seed);
    // The standard fixes the sequence of mt19937 and the plain remainder keeps it, so a seed names
    // the same battle everywhere, which a standard distribution would not promise.
    std::mt19937 dice(seed);
    std::string units = "HalvekSCharacter.addOur(0,0,0,0);";
    for (int row = 1; row <= 5; ++row) {
      for (const auto& [side, column] : {std::pair{"Friend", 4}, std::pair{"Enemy", 11}}) {
        const int officer = officers[dice() % officers.size()];
        units += fmt::format("HalvekSCharacter.add{}({},2,0,{},{},1,0);", side, officer, column, row);
      }
    }

    BattleGame game(BattleScript{units}, {.seed = seed});
    const auto battle = game.battle();
    // True as well once the battle is decided, since the player's phase may then never come again.
    const auto playerMayAct = [&] {
      return game.isDecided() || (battle->belong_mode == BELONG_SELF && !battle->roundCtrl);
    };
    // The limit of 40 rounds turns a battle that never ends into a failure of the last check
    // instead of an endless loop.
    while (!game.isDecided() && battle->roundCount < 40) {
      ASSERT_TRUE(game.runUntil(playerMayAct, 20'000)) << "round " << battle->roundCount;
      // The player's only unit takes no action. Friends and enemies, five each in facing columns,
      // fight it out in the computer's phases.
      if (!game.isDecided()) VHalvekSMapMethod::endOwnPhase(*battle);
      game.frames(1);
    }
    EXPECT_TRUE(game.isDecided());
  }
}

}  // namespace
}  // namespace varnel
