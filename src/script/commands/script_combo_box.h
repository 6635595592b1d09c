#pragma once

#include "script/v_script.h"

namespace varnel {

/// The family `ComboBox`: drop-down lists.
struct ScriptComboBox {
  static Flow analysis(VScript& script, const Statement& statement);
};

}  // namespace varnel
