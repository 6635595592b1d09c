#pragma once

#include "game/state/v_halvek_object.h"

namespace varnel {

/// The family `HalvekMember`: who is in the party, what they carry and who goes to battle.
struct ScriptHalvekMember {
  static Flow analysis(VHalvekObject& game, const Statement& statement);
};

}  // namespace varnel
