#pragma once

#include "script/v_script.h"

namespace varnel {

/// The family `Wait`: holding the script for a tap, a time or the game.
struct ScriptWait {
  static Flow analysis(VScript& script, const Statement& statement);
};

}  // namespace varnel
