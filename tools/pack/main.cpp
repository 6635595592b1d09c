/*
 * Turns pictures, grid texts or a folder's files into one binary file, with one subcommand for
 * each kind of output. The chosen subcommand builds its whole result in memory as a string, and
 * its callback then writes that to the target. Input that doesn't fit raises a DataError, which
 * gets the name of the file at fault on its way up to main, where it is logged and becomes exit
 * code 1.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/core/v_string.h"
#include "game/state/map_kinds.h"
#include "platform/io/big_endian.h"
#include "platform/io/data_error.h"
#include "platform/io/files.h"
#include "platform/io/game_folder.h"
#include "platform/io/log.h"
#include "platform/io/picture_file.h"
#include "platform/io/resource_pack.h"
#include "platform/io/zlib_stream.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

/// Does something with a file, and puts the file's name in front of whatever goes wrong.
template <class Work>
auto about(const fs::path& file, Work work) {
  try {
    return work();
  } catch (const DataError& error) {
    // Only a DataError is reworded; other exceptions pass through unchanged. Nesting two calls for
    // the same file would put its name in the message twice.
    throw DataError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

std::string bytesOf(const fs::path& file) {
  return about(file, [&] { return readFile(file); });
}

RawPicture pictureOf(const fs::path& file) {
  return about(file, [&] { return decodeRawPicture(readFile(file)); });
}

/// A name that sorts by the numbers in it, so that 2 comes before 10.
std::string sortKey(const fs::path& file) {
  // Each run of digits is padded with zeros to 20 places, so comparing the keys as text compares
  // the numbers: 2.png starts with 19 zeros and a 2, 10.png with 18 zeros and 10, and 2.png comes
  // first. Longer runs are kept as they are.
  constexpr std::string_view kDigits = "0123456789";
  const std::string name = file.filename();
  std::string key;
  for (std::size_t at = 0; at < name.size();) {
    const std::size_t end = std::min(name.find_first_not_of(kDigits, at), name.size());
    key += end > at ? fmt::format("{:0>20}", name.substr(at, end - at)) : name.substr(at, 1);
    // At a character that is no digit, end equals at, so the step of one is what keeps the loop
    // moving.
    at = std::max(end, at + 1);
  }
  return key;
}

/// Without the hidden ones.
std::vector<fs::path> filesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.push_back(entry);
  }
  // A directory iterator promises no order, and the order of the files decides that of the
  // pictures in a list.
  std::ranges::sort(files, {}, sortKey);
  return files;
}

void appendSize(std::string& content, const RawPicture& picture) {
  appendU32(content, picture.width);
  appendU32(content, picture.height);
}

// Writes the pictures one after another as width, height and pixels, with the name in front if
// asked for. No count of pictures and no length of the pixels is stored. All of it is deflated as
// a single stream.
std::string pictureList(const fs::path& folder, bool named) {
  std::string content;
  for (const fs::path& file : filesIn(folder)) {
    if (named) {
      // The extension is dropped: hero.png is stored as the length 4 and then hero.
      const std::string name = file.stem();
      appendU32(content, static_cast<std::uint32_t>(name.size()));
      content += name;
    }
    const RawPicture picture = pictureOf(file);
    appendSize(content, picture);
    content += picture.pixels;
  }
  return deflated(content);
}

/// What an editor adds to a text would change the grid: a last line feed would be one more row.
std::string gridText(const fs::path& file) {
  std::string text(withoutByteOrderMark(bytesOf(file)));
  // Carriage returns must go before the trimming below, which would otherwise stop at the one in a
  // final CR LF pair.
  std::erase_if(text, [](char character) { return character == '\r' || character == ' '; });
  // For a text of nothing but line feeds the search gives npos, and npos + 1 is 0, so everything
  // is erased. Blank lines between rows stay.
  text.erase(text.find_last_not_of('\n') + 1);
  return text;
}

using Grid = std::vector<std::vector<std::string>>;

/// The rows and cells as the game splits them. A missing cell, or one that is no number, the game would take for 0.
Grid cellsOf(const std::string& text) {
  Grid grid;
  for (const std::string& line : VString::split(text, "\n")) grid.push_back(VString::split(line, ","));
  for (std::size_t row = 0; row < grid.size(); ++row) {
    // Each row is measured against the first, so a grid that is returned is rectangular.
    if (grid[row].size() != grid.front().size()) {
      throw DataError(fmt::format("its line {} has {} cells and its first line {}", row + 1, grid[row].size(),
                                  grid.front().size()));
    }
    for (std::size_t column = 0; column < grid[row].size(); ++column) {
      const std::string& cell = grid[row][column];
      // Only digits pass, so a minus sign, a decimal point or a tab is refused too.
      if (cell.empty() || cell.find_first_not_of("0123456789") != std::string::npos) {
        throw DataError(
            fmt::format("its line {}, cell {} holds \"{}\", which is not a whole number", row + 1, column + 1, cell));
      }
    }
  }
  return grid;
}

constexpr int kViewWidth = 768;
constexpr int kViewHeight = 480;

/// Whether the grid is a battle map's rather than a field map's. A grid of neither size would put the walls and waters
/// elsewhere than the picture shows them.
bool isBattleGrid(const Grid& grid, const RawPicture& picture) {
  const GridSize size = GridSize::of(grid);
  // The field map is tried first, so a grid that fitted both kinds would count as a field map.
  if (isFieldGrid(size, picture.width, picture.height)) return false;
  const std::optional<GridSize> tiles = battleGridOf(picture.width, picture.height);
  // An empty optional equals no size, so a picture that can't be divided into tiles falls through
  // to the error.
  if (size == tiles) return true;
  const std::string battle = tiles ? fmt::format("{} x {} tiles", tiles->columns, tiles->rows)
                                   : fmt::format("its sides are not multiples of {}", kTileSize);
  throw DataError(fmt::format(
      "its {} x {} cells fit neither a field map, of {} x {} nodes on a picture of {} x {}, nor a battle map of the "
      "{} x {} picture ({})",
      size.columns, size.rows, kFieldGrid.columns, kFieldGrid.rows, kFieldMapWidth, kFieldMapHeight, picture.width,
      picture.height, battle));
}

/// The battle shows its map through a view of 768 x 480 pixels, which a smaller map would not fill.
void checkBattlePicture(const RawPicture& picture) {
  // One short side is enough to refuse: 768 x 480 just passes, 800 x 479 does not.
  if (picture.width < kViewWidth || picture.height < kViewHeight) {
    throw DataError(fmt::format("it is {} x {}, smaller than the {} x {} view of a battle map", picture.width,
                                picture.height, kViewWidth, kViewHeight));
  }
}

std::string map(const fs::path& pictureFile, const fs::path& gridFile) {
  const RawPicture picture = pictureOf(pictureFile);
  const std::string grid = gridText(gridFile);
  // The cells are split only for this check; what goes into the map file is the grid's text.
  const bool battle = about(gridFile, [&] { return isBattleGrid(cellsOf(grid), picture); });
  if (battle) about(pictureFile, [&] { checkBattlePicture(picture); });
  std::string content;
  // The order in the file is width, height, the grid as a record, then the pixels.
  appendSize(content, picture);
  about(gridFile, [&] { appendRecord(content, grid); });
  return deflated(content + picture.pixels);
}

std::string pack(const fs::path& folder) {
  std::map<std::string, std::string> files;
  // The map sorts by plain file name, extension included, so the numeric order of filesIn is lost
  // here: 10.png comes before 2.png.
  for (const fs::path& file : filesIn(folder)) files[file.filename()] = bytesOf(file);
  return makeResourcePack(files);
}

int run(int argc, char** argv) {
  CLI::App parser("Makes the binary files of a game out of ordinary pictures, sounds and texts.", "varnel-pack");
  parser.require_subcommand(1);
  // The subcommands share these three variables, which works because exactly one subcommand is
  // accepted per run. The callbacks hold references to them, so they must outlive the parsing.
  std::string source;
  std::string grid;
  std::string target;

  const auto command = [&](const std::string& name, const std::string& description,
                           const std::function<std::string()>& make) {
    CLI::App* added = parser.add_subcommand(name, description);
    if (name == "map") {
      added->add_option("PICTURE", source)->required();
      added->add_option("GRID", grid)->required();
    } else {
      added->add_option("DIR", source)->required()->check(CLI::ExistingDirectory);
    }
    added->add_option("OUT", target)->required();
    // The callback runs during the parsing, long after this call has returned, so it needs its own
    // copy of make, whose argument is a temporary. The target is taken by reference because it is
    // still empty now.
    added->callback([&target, make] {
      // The bytes are complete before the target is touched, so a failure while making them leaves
      // an existing file as it was.
      const std::string bytes = make();
      about(target, [&] { replaceFile(target, bytes); });
    });
  };
  command("list", "A .vimg of a folder's pictures, in the numeric order of their names",
          [&] { return pictureList(source, false); });
  command("named", "A .vimg2 of a folder's pictures, each under its name", [&] { return pictureList(source, true); });
  command("map", "A map file of a picture and a grid text", [&] { return map(source, grid); });
  command("pack", "A resource pack of a folder's files", [&] { return pack(source); });

  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // A request for help ends up here and is no failure. Real parsing errors, such as a missing
    // argument, are not caught and go on to main.
    return parser.exit(request);
  }
  return 0;
}

}  // namespace
}  // namespace varnel

int main(int argc, char** argv) {
  try {
    return varnel::run(argc, argv);
  } catch (const std::exception& error) {
    varnel::Log().error(error.what());
    return 1;
  }
}
