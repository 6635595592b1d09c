#pragma once

#include "game/state/v_halvek_object.h"

namespace varnel {

/// The family `HalvekRCharacter`: adds, removes, poses, turns and walks the walkers of the running field map.
struct ScriptHalvekRCharacter {
  static Flow analysis(VHalvekObject& game, const Statement& statement);
};

}  // namespace varnel
