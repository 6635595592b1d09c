#include "script/commands/script_if.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/v_string.h"
#include "script/commands/script_varlable.h"

namespace varnel {
namespace {

using Operand = const std::string&;

/// Only the first quotation mark goes.
std::string asText(std::string operand) {
  if (const std::size_t quote = operand.find('"'); quote != std::string::npos) operand.erase(quote, 1);
  return std::string(VString::trim(operand));
}

struct Comparison {
  std::string_view symbol;
  bool (*holds)(Operand a, Operand b);
};

/// A comparison is of the first of these that occurs in it.
constexpr std::array<Comparison, 8> kComparisons{{
    {"===", [](Operand a, Operand b) { return asText(a) == asText(b); }},
    {"!==", [](Operand a, Operand b) { return asText(a) != asText(b); }},
    {"==", [](Operand a, Operand b) { return toInteger(a) == toInteger(b); }},
    {"!=", [](Operand a, Operand b) { return toInteger(a) != toInteger(b); }},
    {">=", [](Operand a, Operand b) { return toInteger(a) >= toInteger(b); }},
    {"<=", [](Operand a, Operand b) { return toInteger(a) <= toInteger(b); }},
    {">", [](Operand a, Operand b) { return toInteger(a) > toInteger(b); }},
    {"<", [](Operand a, Operand b) { return toInteger(a) < toInteger(b); }},
}};

bool holds(const std::string& part) {
  for (const Comparison& comparison : kComparisons) {
    if (!VString::contains(part, comparison.symbol)) continue;
    const std::vector<std::string> operands = VString::split(part, comparison.symbol);
    return comparison.holds(operands[0], operands[1]);
  }
  return false;
}

/// By how many levels a statement inside a nested block deepens the nesting.
int nestingStep(std::string_view line) {
  if (VString::contains(line, "endif")) return -1;
  return VString::contains(line, "if") && !VString::contains(line, "else") && !VString::contains(line, "end");
}

}  // namespace

bool ScriptIF::checkCondition(const VScript& script, std::string_view condition) {
  return std::ranges::all_of(VString::split(condition, "&&"), [&](const std::string& part) {
    const bool result = holds(part);
    script.global.log.trace(result ? "ScriptIF: true: " : "ScriptIF: false: ", part);
    return result;
  });
}

Flow ScriptIF::getIF(VScript& script, const Statement& statement) {
  bool active = checkCondition(script, statement.argumentText);
  bool done = false;
  int nesting = 0;
  bool ended = false;
  std::vector<ScriptLine> kept;

  while (!script.lineList.empty()) {
    ScriptLine taken = script.lineList.take();
    const std::string& line = taken.text;
    if (nesting > 0) {
      nesting += nestingStep(line);
    } else if (VString::contains(line, "else")) {
      done = active;
      active = active || !VString::contains(line, "elseif") ||
               checkCondition(script, ScriptVarlable::getVarlable(script, Statement(line).argumentText));
      continue;
    } else if (VString::contains(line, "endif")) {
      ended = true;
      break;
    } else if (VString::contains(line, "if")) {
      nesting = 1;
    }
    if (active && !done) kept.push_back(std::move(taken));
  }
  // A block in a function's body is met at every call.
  if (!ended) script.skipOnce(statement, "the block has no endif, so it takes in the rest of the file");
  script.putInFront(kept);
  return Flow::Continue;
}

}  // namespace varnel
