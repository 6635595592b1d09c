/*
 * Routes the statements of a map's block by the section they stand in. `start` takes over the
 * opening statement's held fault and runs `analysis`, which feeds each statement to `read` until
 * one gives `Flow::Wait`. The section is kept in a member, so a later `analysis` goes on in the
 * section where the last one stopped.
 */
#include "game/state/map_block.h"

#include <optional>
#include <string>
#include <utility>

#include "script/operations.h"

namespace varnel {

MapBlock::MapBlock(VHalvekObject& game, Statement opening, std::string ending)
    : game_(game), opening_(std::move(opening)), ending_(std::move(ending)) {}

void MapBlock::start(const Statement& opening) {
  openingFault_ = game_.script.takeHeldFault(opening);
  analysis();
}

void MapBlock::reportOpeningFault() {
  // The exchange empties the fault as it is handed on, so a second call reports nothing.
  if (openingFault_) game_.script.skipOnce(opening_, *std::exchange(openingFault_, std::nullopt));
}

void MapBlock::haltOpening(std::string_view reason) {
  // The fault has to be held again before the halt, whose line it joins.
  if (openingFault_) game_.script.holdFault(opening_, *std::exchange(openingFault_, std::nullopt));
  game_.halt(opening_, reason);
}

void MapBlock::analysis() {
  while (std::optional<ScriptLine> line = game_.script.takeStatement()) {
    const Statement statement(std::move(*line));
    const ArgumentsCheck check(game_.script, statement, trailingFault(statement));
    if (read(statement) == Flow::Wait) return;
  }
  // Reached only when the lines run out before the ending statement.
  haltOpening(section_ == Section::Top ? "the block has no " + ending_ : "a section of the block has no end");
}

Flow MapBlock::read(const Statement& statement) {
  // Called only inside a section, so `section_` is Top here only if this statement is the end
  // marker.
  const auto endsWith = [&](std::string_view marker) {
    if (statement.text == marker) section_ = Section::Top;
    return section_ == Section::Top;
  };
  switch (section_) {
    case Section::Top: return readTopLevel(statement.text);
    case Section::Initialization: return endsWith("initialization.end") ? Flow::Continue : initialization(statement);
    case Section::Functions: return endsWith("function.end") ? Flow::Continue : addFunction(statement);
    case Section::Loop:
      if (!endsWith("loop.end")) loop(statement);
      break;
  }
  return Flow::Continue;
}

Flow MapBlock::readTopLevel(const std::string& text) {
  if (text == "initialization.start") section_ = Section::Initialization;
  if (text == "function.start") section_ = Section::Functions;
  if (text == "loop.start") section_ = Section::Loop;
  if (text != ending_) return Flow::Continue;
  end();
  return Flow::Wait;
}

Flow MapBlock::addFunction(const Statement& statement) {
  if (!VString::contains(statement.text, "function")) return Flow::Continue;
  // `setFunction` has taken the body off the line list, so the next statement read is the one
  // after the function.
  const std::optional<FunctionRecord> record = setFunction(statement);
  if (!record) return Flow::Wait;
  game_.script.scriptArray.funList.enter(record->name, std::make_shared<const FunctionRecord>(*record));
  return Flow::Continue;
}

}  // namespace varnel
