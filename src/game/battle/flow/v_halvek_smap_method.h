#pragma once

#include "game/battle/flow/v_halvek_smap.h"

namespace varnel {

struct VHalvekSMapMethod {
  /// The turn machine: decides what follows an action of `side`. A trigger may fire, the battle may be won or lost, the
  /// next computer unit may act, or the next phase may open. While an action plays or a banner grows it decides
  /// nothing, since their end enters it anyway.
  static void checkCharacterSOver(VHalvekSMap& battle, Belong side);

  /// Ends the own phase at the player's wish, whoever has not acted. It does nothing in a computer phase or while an
  /// action plays.
  static void endOwnPhase(VHalvekSMap& battle);

  /// The family `HalvekSMapChange`.
  static Flow analysis(VHalvekObject& game, const Statement& statement);
};

}  // namespace varnel
