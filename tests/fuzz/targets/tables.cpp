/*
 * Splits the input at the part breaks, lays the pieces over the table files in the order of
 * tableFiles(), and plays a battle and the windows with them.
 */
#include "engine/core/v_string.h"
#include "fuzz/fuzz_game.h"
#include "fuzz/target.h"
#include "game/state/table_files.h"

namespace varnel {

/// The eight tables, one after another.
std::vector<std::string> seeds() {
  std::vector<std::string> tables;
  for (const TableFile& file : tableFiles()) tables.push_back(testAssets().at(std::string(file.path)));
  return {VString::join(tables, kPartBreak)};
}

void tryInput(std::string_view input) {
  std::vector<std::string> tables = VString::split(input, kPartBreak);
  // Tables that the input lacks become empty and surplus ones are dropped, so the index
  // files.size() below stays in range.
  tables.resize(tableFiles().size());
  GameFiles files;
  for (const TableFile& file : tableFiles()) files.emplace(file.path, tables[files.size()]);

  FuzzGame(input, seedScript("battle"), files).play(60);
  FuzzGame(input, seedScript("windows"), files).play(15);
}

}  // namespace varnel
