#pragma once

#include "script/v_script.h"

namespace varnel {

/// The family `Animation`: sheets that play in a layer.
struct ScriptAnimation {
  static Flow analysis(VScript& script, const Statement& statement);
};

}  // namespace varnel
