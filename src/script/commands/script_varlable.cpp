/*
 * Sets script variables and replaces their names in a text by their values. Var.set writes through
 * setVariable, and getVarlable reads varList while copying the text piece by piece.
 */
#include "script/commands/script_varlable.h"

#include <algorithm>

#include "script/operations.h"

namespace varnel {
namespace {

bool isNameCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

Flow set(VScript& script, const Statement& statement) {
  script.global.log.trace("ScriptVarlable: " + statement.argument(0) + " = ", statement.argument(1));
  script.setVariable(statement.argument(0), statement.given(1));
  return Flow::Continue;
}

}  // namespace

Flow ScriptVarlable::analysis(VScript& script, const Statement& statement) {
  static const Operations operations{{"Var.set", set, {1, Arguments::kAny}}};
  return operations.run(script, statement);
}

std::string ScriptVarlable::getVarlable(const VScript& script, std::string_view text) {
  const Variables& variables = script.scriptArray.varList;
  std::string result;
  // A result beyond the longest statement ends the replacing, and the rest is appended as it
  // stands.
  for (std::size_t at = text.find('@'); at != std::string_view::npos && result.size() <= VScript::kLongestStatement;
       at = text.find('@')) {
    result += text.substr(0, at);
    text.remove_prefix(at + 1);
    if (text.starts_with('@')) {
      result += '@';
      text.remove_prefix(1);
      continue;
    }
    // The name runs to the first character that cannot belong to one: with x set to 7, "@x+1"
    // becomes "7+1". The value goes straight to the result and is not searched, so an "@" inside
    // it stays.
    const std::string_view name(text.begin(), std::ranges::find_if_not(text, isNameCharacter));
    const auto found = variables.find(name);
    result += found == variables.end() ? std::string_view("null") : found->second;
    text.remove_prefix(name.size());
  }
  return result += text;
}

}  // namespace varnel
