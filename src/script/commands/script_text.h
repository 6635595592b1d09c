#pragma once

#include "script/v_script.h"

namespace varnel {

/// The family `Text`: labels, typed texts and links.
struct ScriptText {
  static Flow analysis(VScript& script, const Statement& statement);
};

}  // namespace varnel
