#include "script/commands/script_if.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/v_string.h"
#include "script/commands/script_varlable.h"
#include "script/operations.h"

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

const Comparison* comparisonIn(std::string_view part) {
  const auto found = std::ranges::find_if(
      kComparisons, [&](const Comparison& comparison) { return VString::contains(part, comparison.symbol); });
  return found == kComparisons.end() ? nullptr : &*found;
}

/// A part that compares nothing does not hold.
bool holds(const std::string& part) {
  const Comparison* comparison = comparisonIn(part);
  if (!comparison) return false;
  const std::vector<std::string> operands = VString::split(part, comparison->symbol);
  return comparison->holds(operands[0], operands[1]);
}

/// Whether the statement is written as an if statement, rather than only holding the letters.
bool isIfStatement(std::string_view text) { return text.starts_with("if"); }

/// The subject under which a statement that holds "if" without being an if statement is reported, once.
std::string strayIfSubject(const Statement& statement) {
  return fmt::format("if in {}: {}", statement.place.text(), statement.written);
}

/// A statement of a block as it was written, without the blanks around it.
Statement trimmed(ScriptLine line) {
  line.text = VString::trim(line.text);
  if (!line.written.empty()) line.written = VString::trim(line.written);
  return Statement(std::move(line));
}

void reportPartsWithoutComparison(VScript& script, std::string_view condition, const Statement& source) {
  if (VString::trim(condition).empty()) {
    script.skipOnce(source, "its condition is empty, so it never holds");
    return;
  }
  for (const std::string& part : VString::split(condition, "&&")) {
    if (comparisonIn(part)) continue;
    script.skipOnce(source, fmt::format("\"{}\" compares nothing, so it does not hold; a comparison is one of ==, !=, "
                                        "<, >, <=, >=, === and !==",
                                        part));
  }
}

/// Why a statement that holds the letters "if" without being an if statement does not run as written.
std::string strayReason(std::string_view text, bool ended) {
  const std::string_view rest = ended ? "" : ", which has no endif and takes in the rest of the file";
  if (text.starts_with("else") || text.starts_with("endif")) {
    return fmt::format("no block is open here, so it opens one of its own{}", rest);
  }
  return fmt::format("it holds the letters \"if\", so it runs as the start of a block{}", rest);
}

/// By how many levels a statement inside a nested block deepens the nesting.
int nestingStep(std::string_view line) {
  if (VString::contains(line, "endif")) return -1;
  return VString::contains(line, "if") && !VString::contains(line, "else") && !VString::contains(line, "end");
}

}  // namespace

bool ScriptIF::checkCondition(VScript& script, std::string_view condition, const Statement* source) {
  if (source) reportPartsWithoutComparison(script, condition, *source);
  return std::ranges::all_of(VString::split(condition, "&&"), [&](const std::string& part) {
    const bool result = holds(part);
    script.global.log.trace(result ? "ScriptIF: true: " : "ScriptIF: false: ", part);
    return result;
  });
}

Flow ScriptIF::getIF(VScript& script, const Statement& statement) {
  const bool stray = !isIfStatement(statement.text);
  bool active = checkCondition(script, statement.argumentText, stray ? nullptr : &statement);
  bool done = false;
  int nesting = 0;
  bool ended = false;
  std::vector<ScriptLine> kept;
  // The first statement of the block that opens a block of its own without being an if statement, a speech that holds
  // the letters "if", say, and the level that it opens. It takes an endif that was meant for another.
  std::optional<ScriptLine> strayOpening;
  int strayLevel = 0;

  while (!script.lineList.empty()) {
    ScriptLine taken = script.lineList.take();
    const std::string& line = taken.text;
    bool opens = false;
    if (nesting > 0) {
      const int step = nestingStep(line);
      nesting += step;
      opens = step > 0;
      // The endif that the stray statement took runs as a statement of its own when it is kept, with the same fault.
      if (step < 0 && nesting == strayLevel - 1) {
        script.passOver(strayIfSubject(trimmed(taken)));
        strayLevel = 0;
      }
    } else if (VString::contains(line, "else")) {
      done = active;
      if (!active && VString::contains(line, "elseif")) {
        const Statement elseif = trimmed(taken);
        active = checkCondition(script, ScriptVarlable::getVarlable(script, elseif.argumentText), &elseif);
      } else {
        active = true;
      }
      continue;
    } else if (VString::contains(line, "endif")) {
      ended = true;
      break;
    } else if (VString::contains(line, "if")) {
      nesting = 1;
      opens = true;
    }
    if (opens && !strayOpening && !isIfStatement(VString::trim(line))) {
      strayOpening = taken;
      strayLevel = nesting;
    }
    if (active && !done) kept.push_back(std::move(taken));
  }

  // Each is reported once, since a block in a function's body is met at every call, and a stray statement that is kept
  // runs as a block in its turn.
  if (stray) {
    script.skipOnce(statement, strayReason(statement.text, ended), strayIfSubject(statement));
  } else if (strayOpening) {
    const Statement opening = trimmed(*strayOpening);
    // Its own faults join the line, which is all that it gets when it runs as a block in its turn.
    if (std::optional<std::string> fault = trailingFault(opening)) script.holdFault(opening, std::move(*fault));
    const std::string block =
        statement.place.line > 0 ? fmt::format("the block of line {}", statement.place.line) : "the block";
    script.skipOnce(opening,
                    fmt::format("it holds the letters \"if\", so {} takes it for the start of a block of its own, "
                                "which takes an endif meant for another{}",
                                block, ended ? "" : "; the block then takes in the rest of the file"),
                    strayIfSubject(opening));
  } else if (!ended) {
    script.skipOnce(statement, "the block has no endif, so it takes in the rest of the file");
  }
  script.putInFront(kept);
  return Flow::Continue;
}

}  // namespace varnel
