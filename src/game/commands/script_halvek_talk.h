#pragma once

#include "game/state/v_halvek_object.h"

namespace varnel {

/// The family `HalvekTalk`: speech and choices.
struct ScriptHalvekTalk {
  static Flow analysis(VHalvekObject& game, const Statement& statement);
};

}  // namespace varnel
