#pragma once

#include "game/state/v_halvek_object.h"

namespace varnel {

/// The family `HalvekSingled`, which plays the open duel. What cannot be played is reported, and the script goes on.
struct ScriptHalvekSingled {
  static Flow analysis(VHalvekObject& game, const Statement& statement);
};

}  // namespace varnel
