#pragma once

#include "game/state/v_halvek_object.h"

namespace varnel {

/// The family `HalvekWindow`: the party's money and goods, the scene's title, and the windows that scripts open.
struct ScriptHalvekWindow {
  static Flow analysis(VHalvekObject& game, const Statement& statement);
};

}  // namespace varnel
