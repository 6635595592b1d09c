#pragma once

#include "script/v_script.h"

namespace varnel {

/// The family `Img`: still pictures.
struct ScriptImg {
  static Flow analysis(VScript& script, const Statement& statement);
};

}  // namespace varnel
