#pragma once

#include "script/v_script.h"

namespace varnel {

/// The family `Mark`: labels, and jumps within the current file.
struct ScriptMark {
  static Flow analysis(VScript& script, const Statement& statement);
};

/// The family `Exit`: ends the current file, whatever the operation.
struct ScriptExit {
  static Flow analysis(VScript& script, const Statement& statement);
};

}  // namespace varnel
