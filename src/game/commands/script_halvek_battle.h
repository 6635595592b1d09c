#pragma once

#include "game/state/v_halvek_object.h"

namespace varnel {

/// The families that build a battle and hand control to it. None of them resumes the script by itself.
struct ScriptHalvekBattle {
  /// `HalvekSMap`, whatever the operation.
  static Flow build(VHalvekObject& game, const Statement& statement);
  /// `HalvekSAttack` and `HalvekSMapCheck`.
  static Flow analysis(VHalvekObject& game, const Statement& statement);
};

}  // namespace varnel
