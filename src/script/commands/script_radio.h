#pragma once

#include "script/v_script.h"

namespace varnel {

/// The family `Radio`: groups of options.
struct ScriptRadio {
  static Flow analysis(VScript& script, const Statement& statement);
};

}  // namespace varnel
