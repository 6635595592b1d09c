#pragma once

#include <string_view>

#include "script/v_script.h"

namespace varnel {

/// If-blocks and their conditions.
struct ScriptIF {
  /// Leaves, of the block that the statement opens, only the branch that holds on the line list.
  static Flow getIF(VScript& script, const Statement& statement);

  /// Whether every comparison of a substituted condition holds. They are joined by "&&". A part that compares nothing
  /// does not hold, and is reported as a fault of `source`, when there is one.
  static bool checkCondition(VScript& script, std::string_view condition, const Statement* source = nullptr);
};

}  // namespace varnel
