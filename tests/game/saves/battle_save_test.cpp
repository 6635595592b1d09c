/*
 * Checks that a battle saved in one game can be restored and played on with the same result. The
 * games of a test share one storage folder and the same script files, so a slot written by one is
 * readable by the next. Rounds are advanced by ending the player's phase, and whole battles are
 * compared as one line of text.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/battle/flow/v_halvek_smap_method.h"
#include "game/saves/script_halvek_save.h"
#include "support/battle_game.h"

namespace varnel {
namespace {

const BattleScript kFight{
    "HalvekSCharacter.addOur(0,3,3,3);HalvekSCharacter.addFriend(13,2,3,3,5,1,0);"
    "HalvekSCharacter.addFriend(14,2,3,2,5,1,0);HalvekSCharacter.addEnemy(21,1,1,12,3,1,0);"
    "HalvekSCharacter.addEnemy(22,1,1,12,4,1,0);HalvekSCharacter.addEnemy(23,2,1,12,5,1,0);",
    "function atRound(side,round);Var.set(checkround0,1);HalvekWindow.addMoney(7);endfunction;",
    "HalvekSCharacter.atRound(-,-,@checkround0==0);"};

class BattleSave : public testing::Test {
 protected:
  TestSetup setup() const { return {{{"script/fight.vf", kFight.text()}}, storage_.path()}; }

  // Stops early once the battle is decided, as no further round would come. It returns void
  // because the ASSERT macros need that.
  static void passRounds(BattleGame& game, int until) {
    while (!game.isDecided() && game.battle()->roundCount < until) {
      const int round = game.battle()->roundCount;
      VHalvekSMapMethod::endOwnPhase(*game.battle());
      ASSERT_TRUE(game.awaitRound(round + 1));
    }
  }

  static std::string account(BattleGame& game) {
    std::string text = fmt::format("{} in round {} with {} silver;", game.var("outcome"), game.battle()->roundCount,
                                   game.state().money);
    for (const UnitPtr& unit : game.battle()->units()) {
      text += fmt::format(" {} with {} troops and {} exp at {},{};", unit->index(), unit->member->troops,
                          unit->member->exp(), unit->x, unit->y);
    }
    return text;
  }

  static void restore(BattleGame& game) {
    ASSERT_TRUE(ScriptHalvekSave::readGameAsFile(game.state()));
    // Also holds for a save from round 3, so it waits for the battle to be running, not for round
    // 1 itself.
    ASSERT_TRUE(game.awaitRound(1));
  }

  TempFolder storage_;
};

TEST_F(BattleSave, PlayedOnInANewGameEndsAsTheBattleThatWasNeverInterrupted) {
  for (const double draw : {0.05, 0.5, 0.75}) {
    BattleGame first(kFight, setup());
    first.host().fixRandom(draw);
    ASSERT_TRUE(first.awaitRound(1));
    passRounds(first, 3);
    ASSERT_TRUE(ScriptHalvekSave::saveGameAsFile(first.state()));
    const std::string saved = account(first);
    // The first game plays on before the second one reads the slot, so the slot must still hold
    // round 3.
    passRounds(first, 30);

    BattleGame second("Wait.ctrl();", setup());
    second.host().fixRandom(draw);
    restore(second);
    EXPECT_EQ(account(second), saved) << "the once-only hook must not pay again";
    passRounds(second, 30);
    EXPECT_EQ(account(second), account(first));
  }
}

TEST_F(BattleSave, AUnitSavedOnItsWayComesBackReadyOnATileAndIsThePartysOfficer) {
  BattleGame game(kFight, setup());
  ASSERT_TRUE(game.awaitRound(1));
  game.tapTile({3, 3});
  game.tapText("武将移动");
  game.tapTile({7, 3});
  // An x that is no multiple of the tile size means the unit is between tiles at the moment of
  // saving.
  ASSERT_TRUE(game.runUntil([&] { return static_cast<int>(game.battle()->ourlist[0]->x) % kTileSize != 0; }));
  ASSERT_TRUE(ScriptHalvekSave::saveGameAsFile(game.state()));

  restore(game);
  const UnitPtr hero = game.battle()->ourlist[0];
  EXPECT_EQ(hero->xy(), hero->location() * kTileSize);
  // The pointers are compared: the unit must share the party's officer, not hold an equal copy.
  EXPECT_EQ(hero->member, game.state().memberList[0]);
  game.order(hero->location(), "停止");
  EXPECT_TRUE(game.awaitRound(2));
}

}  // namespace
}  // namespace varnel
