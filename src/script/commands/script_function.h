#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "script/v_script.h"

namespace varnel {

/// Function definitions and the family `Call`.
struct ScriptFunction {
  /// What the empty name in "function f()" does to the first "@" of each statement of the body.
  enum class EmptyParameter { Ignored, Rewritten };

  /// Puts the function's body in front of the pending statements. An unknown function does nothing, and is reported.
  static Flow analysis(VScript& script, const Statement& statement);
  /// Runs a "Call." statement from outside the script, here and now. An unknown function does nothing: the game's
  /// hooks are there for a script to define or not.
  static void call(VScript& script, std::string statement);
  /// Runs the function that `binding` has bound to an event, here and now. An unknown function does nothing, and is
  /// reported as a fault of `binding`: "<event> calls <function>, which no script defines".
  static void callBound(VScript& script, const std::string& function, const Statement& binding,
                        std::string_view event = "the event");

  static Flow setFunction(VScript& script, const Statement& header);
  /// Takes a body off the line list, with its "endfunction". A definition without its end takes every statement, is
  /// reported as halting the script, and gives nothing.
  static std::optional<FunctionRecord> readDefinition(VScript& script, const Statement& header,
                                                      EmptyParameter emptyParameter = EmptyParameter::Ignored);
};

}  // namespace varnel
