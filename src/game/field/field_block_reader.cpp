/*
 * Reads the block that describes a field scene and fills the map from it. The opening part adds
 * walkers and the map picture, and may pause while a file loads; the later part adds walkers and
 * position triggers.
 */
#include "game/field/field_block_reader.h"

#include <utility>

#include "script/commands/script_function.h"
#include "script/commands/script_varlable.h"
#include "script/operations.h"

namespace varnel {

Flow FieldBlockReader::initialization(const Statement& written) {
  static const BlockForms forms{{"addMap", {2}}, {"HalvekRCharacter.add", VHalvekRMap::kWalkerArguments}};
  // Variables are replaced in the text before it is parsed again, so the argument count is checked
  // on the replaced text. The written text goes along as well.
  const Statement statement(ScriptVarlable::getVarlable(game_.script, written.text), written.place, written.text);
  const ArgumentsCheck check(game_.script, statement, forms.of(statement));
  if (statement.operation == "HalvekRCharacter.add") map_.addCharacter(statement);
  return statement.operation == "addMap" ? addMap(statement) : Flow::Continue;
}

Flow FieldBlockReader::addMap(const Statement& statement) {
  const std::string path = mapPath(statement);
  if (const auto decoded = game_.rMapData.find(path); decoded != game_.rMapData.end()) {
    map_.setMap(decoded->second);
    return Flow::Continue;
  }
  // The map owns this reader.
  const auto loadMapOver = [this, path](VHalvekRMap& map, MapFile file) {
    // The scene may have ended while the file was loading.
    if (map.hasEnded()) return;
    // The file is moved into the store first, and the map is set from the stored entry, so the
    // next scene can reuse it.
    map.setMap(game_.rMapData[path] = std::move(file));
    analysis();
  };
  loadMapFile(game_.script, statement, map_, weakly(map_, loadMapOver));
  return Flow::Wait;
}

std::optional<FunctionRecord> FieldBlockReader::setFunction(const Statement& header) {
  return ScriptFunction::readDefinition(game_.script, header);
}

void FieldBlockReader::loop(const Statement& statement) {
  static const BlockForms forms{{"addCharacter", VHalvekRMap::kWalkerArguments},
                                {"HalvekRCharacter.atCoordinate", {3}}};
  const ArgumentsCheck check(game_.script, statement, forms.of(statement));
  if (statement.operation == "addCharacter") map_.addCharacter(statement);
  if (statement.operation != "HalvekRCharacter.atCoordinate") return;
  // A trigger for an unknown walker is dropped.
  if (WalkerPtr walker = map_.getCharacterR(statement.integer(0)))
    map_.watch(std::move(walker), statement.coordinate(1), statement, check.postpone());
}

}  // namespace varnel
