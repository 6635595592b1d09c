#pragma once

#include "script/v_script.h"

namespace varnel {

/// The family `Layer`: the tree of layers, and what is drawn in them.
struct ScriptLayer {
  static Flow analysis(VScript& script, const Statement& statement);
};

}  // namespace varnel
