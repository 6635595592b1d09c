#pragma once

#include "script/v_script.h"

namespace varnel {

/// The family `Load`: script files, pictures and resource packs.
struct ScriptLoad {
  static Flow analysis(VScript& script, const Statement& statement);
};

}  // namespace varnel
