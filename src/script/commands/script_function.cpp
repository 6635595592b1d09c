/*
 * Reads function definitions off the pending lines and runs them by putting their bodies back in
 * front. `setFunction` stores what `readDefinition` gives in `funList`, and `run` looks it up
 * there, sets the parameters as script variables and queues the body. `analysis` leaves the queued
 * body to the script that is already running, while `call` and `callBound` come from outside and
 * start `script.analysis()` themselves.
 */
#include "script/commands/script_function.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/v_string.h"

namespace varnel {
namespace {

// Variables and bodies must use the same prefix: for a parameter "hp", `run` sets "param_hp" and
// "@hp" in the body becomes "@param_hp".
constexpr std::string_view kParameterPrefix = "param_";

/// What follows the first `mark` of the statement's operation.
std::string_view operationAfter(const Statement& statement, char mark) {
  // The first mark counts, so "Call.a.b" gives "a.b". Without a mark the whole operation is
  // returned.
  const std::size_t at = statement.operation.find(mark);
  return std::string_view(statement.operation).substr(at == std::string::npos ? 0 : at + 1);
}

void rewriteFirst(ScriptLine& line, std::string_view parameter) {
  if (const std::size_t at = line.text.find("@" + std::string(parameter)); at != std::string::npos) {
    // A line may be rewritten once for each parameter, so the written form is saved before the
    // first change and then left alone.
    if (line.written.empty()) line.written = line.text;
    line.text.insert(at + 1, kParameterPrefix);
  }
}

/// Puts the body in front of the pending statements. Returns false when there is no such function.
bool run(VScript& script, const Statement& statement) {
  const auto record = script.scriptArray.funList.find(operationAfter(statement, '.'));
  if (!record) return false;
  // The parameters set the count, not the arguments: surplus arguments are ignored, and a missing
  // one is passed on as an empty optional.
  for (std::size_t position = 0; position < record->param.size(); ++position) {
    script.setVariable(record->param[position], statement.given(position));
  }
  script.putInFront(record->function);
  return true;
}

/// A blank at either end is part of the name, and easily missed.
std::string shownName(std::string_view function) {
  if (VString::trim(function) == function) return std::string(function);
  return fmt::format("\"{}\" (its blanks are part of its name)", function);
}

/// Why the function does not run, after its name.
std::string undefined(const VScript& script, std::string_view function) {
  if (!script.scriptArray.funList.wasEverDefined(function)) return "which no script defines";
  return "which is no longer defined: a field map or a battle drops the functions defined before it, when it is built "
         "and when it ends";
}

}  // namespace

Flow ScriptFunction::analysis(VScript& script, const Statement& statement) {
  if (run(script, statement)) return Flow::Continue;
  const std::string_view function = operationAfter(statement, '.');
  return script.skipOnce(statement, fmt::format("it calls {}, {}", shownName(function), undefined(script, function)));
}

void ScriptFunction::call(VScript& script, std::string statement) {
  run(script, Statement(std::move(statement)));
  script.analysis();
}

void ScriptFunction::callBound(VScript& script, const std::string& function, const Statement& binding,
                               std::string_view event) {
  // The statement made up here is in no script and passes no values, so a fault is reported at
  // `binding`.
  if (!run(script, Statement("Call." + function + "();"))) {
    script.skipOnce(binding, fmt::format("{} calls {}, {}", event, shownName(function), undefined(script, function)));
  }
  script.analysis();
}

Flow ScriptFunction::setFunction(VScript& script, const Statement& header) {
  const std::optional<FunctionRecord> record = readDefinition(script, header);
  // `readDefinition` has already halted the script when it gives nothing.
  if (!record) return Flow::Wait;
  script.scriptArray.funList.enter(record->name, std::make_shared<const FunctionRecord>(*record));
  return Flow::Continue;
}

std::optional<FunctionRecord> ScriptFunction::readDefinition(VScript& script, const Statement& header,
                                                             EmptyParameter emptyParameter) {
  FunctionRecord record{std::string(VString::trim(operationAfter(header, ' ')))};
  // These views point into the arguments of `header`, which must stay unchanged while the body is
  // read.
  std::vector<std::string_view> rewritten;
  for (const std::string& argument : header.arguments) {
    const std::string_view name = VString::trim(argument);
    if (!name.empty()) record.param.push_back(std::string(kParameterPrefix).append(name));
    // An empty name never becomes a parameter. When it is rewritten, it matches a bare "@", so
    // "@x" becomes "@param_x".
    if (!name.empty() || emptyParameter == EmptyParameter::Rewritten) rewritten.push_back(name);
  }

  while (!script.lineList.empty()) {
    ScriptLine line = script.lineList.take();
    // The closing line is taken off the list but kept out of the body.
    if (VString::contains(line.text, "endfunction")) return record;
    for (const std::string_view name : rewritten) rewriteFirst(line, name);
    record.function.push_back(std::move(line));
  }
  script.halt(header, "the definition has no endfunction");
  return std::nullopt;
}

}  // namespace varnel
