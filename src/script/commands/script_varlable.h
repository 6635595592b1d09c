#pragma once

#include <string>
#include <string_view>

#include "script/v_script.h"

namespace varnel {

/// The family `Var`, and the substitution of variables.
struct ScriptVarlable {
  static Flow analysis(VScript& script, const Statement& statement);

  /// Replaces "@name" by the variable's text, or by "null" when it is unset, and "@@" by "@".
  static std::string getVarlable(const VScript& script, std::string_view text);
};

}  // namespace varnel
