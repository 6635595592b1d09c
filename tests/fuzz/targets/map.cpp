/*
 * Makes up to two map files of an input, the raw bytes and what fileOf() builds, and plays only
 * those that MapFile::read accepts. An accepted file replaces both the field map and the battle
 * map, and each of the two scenes then gets a fresh game of 15 gestures. A DataError merely
 * refuses a file, while any other exception leaves tryInput().
 */
#include "fuzz/fuzz_game.h"
#include "fuzz/target.h"
#include "game/state/map_file.h"
#include "platform/io/big_endian.h"
#include "platform/io/data_error.h"
#include "platform/io/zlib_stream.h"

namespace varnel {
namespace {

constexpr int kLongestSide = 1000;
constexpr std::size_t kLongestGrid = 0xFFFF;

/// An input is "(width,height)" and a grid, which get a picture to match, or else the content of a file.
std::string fileOf(std::string_view input) {
  // In "(900,500)\f0,1" the break is at 9, so the size is read from the nine characters before it
  // and the grid starts at 10.
  const std::size_t grid = input.find(kPartBreak);
  if (!input.starts_with('(') || grid == std::string_view::npos) return deflated(input);
  const Statement size{std::string(input.substr(0, grid))};
  const auto side = [&](int argument) { return std::clamp(size.integer(argument), 0, kLongestSide); };
  return mapFile(side(0), side(1), input.substr(grid + 1, kLongestGrid));
}

bool isMap(std::string_view file) {
  try {
    MapFile::read(file);
    return true;
  } catch (const DataError&) {
    return false;
  }
}

}  // namespace

std::vector<std::string> seeds() {
  const std::string tiny = mapFile(2, 2, openGrid(8, 8));
  return {tiny, std::string(Inflated(tiny).bytes()), "(384,384)\f" + openGrid(17, 17),
          "(900,500)\f0,1,4,5,7,13\n0,0,0,0,0,0\n1,1,0,5,7,0\n0,0,13,0,1,0\n0,4,0,0,0,0\n0,0,0,0,0,0"};
}

void tryInput(std::string_view input) {
  for (const std::string& file : {std::string(input), fileOf(input)}) {
    if (!isMap(file)) continue;
    for (const char* scene : {"field", "battle"})
      FuzzGame(input, seedScript(scene), {{"maps/field", file}, {"maps/battle", file}}).play(15);
  }
}

}  // namespace varnel
