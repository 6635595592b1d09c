#pragma once

#include "script/v_script.h"

namespace varnel {

/// The family `Button`: picture buttons that run functions.
struct ScriptButton {
  static Flow analysis(VScript& script, const Statement& statement);
};

}  // namespace varnel
