/*
 * Gives field tests short ways to reach the map, its walkers and the nodes they stand on. The map
 * is locked anew from the state's weak pointer at each call, so these helpers need a scene that is
 * still there.
 */
#pragma once

#include <string>

#include "game/field/v_halvek_rmap.h"
#include "support/story_game.h"

namespace varnel {

/// Officer 1, facing right on node (10, 10).
inline const std::string kHero = "HalvekRCharacter.add(1,1,3,10,10);";
inline const std::string kDone = "Var.set(done,1);";

class FieldGame : public StoryGame {
 public:
  using StoryGame::StoryGame;

  VHalvekRMap& map() { return *state().rMap.lock(); }
  VHalvekCharacterR& walker(int index) { return *map().getCharacterR(index); }
  VCoordinate nodeOf(int index) { return walker(index).xy() / kNodeSpacing; }
  // One tick of the field takes four frames.
  void ticks(int count) { frames(4 * count); }
  bool done() { return var("done") == "1"; }
  /// Runs until that walker has ended its walk.
  VCoordinate arrivalOf(int index) {
    runUntil([&] { return !walker(index).path; });
    return nodeOf(index);
  }
};

}  // namespace varnel
