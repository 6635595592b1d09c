#pragma once

#include "game/state/v_halvek_object.h"

namespace varnel {

/// The family `HalvekSCharacter`: turns, poses, walks, shows, hides and changes the units of the running battle. A
/// command that finds no unit does nothing.
struct ScriptHalvekSCharacter {
  static Flow analysis(VHalvekObject& game, const Statement& statement);
};

}  // namespace varnel
