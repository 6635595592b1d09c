/*
 * Loads the input as the first slot's save, plays on from it and saves again. Loading must leave
 * the file on disk as it was, byte for byte. The seeds give each save twice, as the file itself
 * and as its records joined by part breaks, which saveFile() turns back into a file with fresh
 * lengths.
 */
#include <cstdlib>

#include "engine/core/v_string.h"
#include "fuzz/fuzz_game.h"
#include "fuzz/target.h"
#include "game/saves/script_halvek_save.h"
#include "platform/io/big_endian.h"
#include "platform/io/files.h"

namespace varnel {
namespace {

constexpr std::size_t kLongestRecord = 0xFFFF;

/// An input that begins as a save does is the file itself. Any other is its records, whose lengths are put right.
std::string saveFile(std::string_view input) {
  if (input.starts_with('\0')) return std::string(input);
  std::string file;
  for (const std::string& record : VString::split(input, kPartBreak))
    appendRecord(file, record.substr(0, kLongestRecord));
  return file;
}

}  // namespace

std::vector<std::string> seeds() {
  std::vector<std::string> all;
  for (const char* scene : {"field", "battle"}) {
    FuzzGame game("", seedScript(scene));
    game.frames(10);
    ScriptHalvekSave::saveGameAsFile(game.state());
    const std::string file = readFile(game.savePath());
    std::vector<std::string> records;
    for (ByteReader reader(file); !reader.atEnd();) records.emplace_back(reader.readRecord());
    all.insert(all.end(), {file, VString::join(records, kPartBreak)});
  }
  return all;
}

void tryInput(std::string_view input) {
  const std::string file = saveFile(input);
  FuzzGame game(input, "Load.script(script/load.vf);Mark.idle;Wait.ctrl();Mark.goto(idle);",
                {{FuzzGame::kSaveFile, file}});
  game.frames(10);
  // This has to come before play(), since a gesture may save over the slot.
  if (readFile(game.savePath()) != file) std::abort();
  game.play(30);
  // Whatever state the loaded file and the gestures have led to must still be one that can be
  // saved.
  ScriptHalvekSave::saveGameAsFile(game.state());
}

}  // namespace varnel
