#pragma once

#include "game/state/v_halvek_object.h"

namespace varnel {

/// The family `HalvekObjectLoad`: loads the game's pictures, sounds and tables behind a progress bar.
struct ScriptHalvekLoad {
  static Flow analysis(VHalvekObject& game, const Statement& statement);
};

}  // namespace varnel
