#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/battle/flow/v_halvek_smap.h"
#include "support/story_game.h"

namespace varnel {

/// The pieces of a battle's script. Officers 1 (foot) and 3 (sage) are on the sortie list, in this order.
struct BattleScript {
  std::string units;
  std::string functions;
  std::string loop;
  std::string map = "battle";

  /// Its outcome lands in the variable "outcome".
  std::string text() const {
    return "HalvekMember.add(1,1);HalvekMember.preWar(1);HalvekMember.add(3,1);HalvekMember.preWar(3);"
           "Mark.field;Var.set(save_file,fight);Var.set(save_word,field);"
           "HalvekSMap.start(1);initialization.start;addMap(maps," +
           map + ");" + units +
           "initialization.end;function.start;"
           "function win();Var.set(outcome,won);Wait.ctrl();endfunction;"
           "function lose();Var.set(outcome,lost);Wait.ctrl();endfunction;" +
           functions + "function.end;loop.start;" + loop +
           "loop.end;HalvekSMap.end();HalvekRunMode.set(0);HalvekSAttack.start(0);"
           "Mark.idle;Wait.ctrl();Mark.goto(idle);";
  }
};

/// A game in a battle, with the taps that a player gives there.
class BattleGame : public StoryGame {
 public:
  using StoryGame::StoryGame;
  explicit BattleGame(const BattleScript& script, TestSetup setup = {}) : StoryGame(script.text(), std::move(setup)) {}

  std::shared_ptr<VHalvekSMap> battle() { return state().sMap.lock(); }
  bool isDecided() { return var("outcome") != "null"; }

  void tapTile(VCoordinate tile) { tap((tile * kTileSize + battle()->camera.mapCoordinate()).point() + Point{24, 24}); }

  /// Waits until the player can give an order in that round or a later one, or until the battle is decided.
  bool awaitRound(int round) {
    return runUntil([&] {
      const auto now = battle();
      return isDecided() || (now && now->roundCount >= round && now->belong_mode == BELONG_SELF && !now->roundCtrl &&
                             !now->actionPlays());
    });
  }

  /// Lets the unit on the tile stay where it is, and chooses one of its commands.
  void order(VCoordinate tile, std::string_view command) {
    tapTile(tile);
    tapText("原地待命");
    tapText(command);
  }

  void attack(VCoordinate from, VCoordinate target) {
    order(from, "攻击");
    tapTile(target);
  }
};

}  // namespace varnel
