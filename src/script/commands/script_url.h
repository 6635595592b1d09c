#pragma once

#include "script/v_script.h"

namespace varnel {

/// The family `Url`: requests whose replies are scripts, and links.
struct ScriptUrl {
  static Flow analysis(VScript& script, const Statement& statement);
};

}  // namespace varnel
