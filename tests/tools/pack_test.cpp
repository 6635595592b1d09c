/*
 * Runs varnel-pack in a temporary folder and compares the bytes or the error line it leaves with
 * what its commands must give. A test writes its input files first, then runs the command. Runs
 * that must succeed go through packed(), which hands back the file "out", and runs that must fail
 * go through errorOf(). Expected files are spelled out byte by byte or built with the big-endian
 * helpers.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/io/big_endian.h"
#include "platform/io/files.h"
#include "platform/io/picture_file.h"
#include "platform/io/resource_pack.h"
#include "platform/io/zlib_stream.h"
#include "support/sample_files.h"
#include "tools/outcomes.h"

namespace varnel {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

class Pack : public testing::Test {
 protected:
  // The list is taken by value, so the words put in front do not reach the caller's copy. They
  // make the program start inside the folder, which lets tests use bare names such as "in" and
  // "out".
  Process pack(Process::Command arguments) const {
    arguments.insert(arguments.begin(), {"--chdir", folder.path(), VARNEL_PROGRAMS "/varnel-pack"});
    return Process(arguments);
  }

  /// The bytes of the file "out" that the command makes.
  std::string packed(const Process::Command& arguments) const {
    // Called for its checks only: status 0 and no errors. What the program prints is dropped.
    outputOf(pack(arguments));
    return readFile(folder.path() / "out");
  }

  // GoogleTest builds a new fixture for each test, so each starts with an empty folder and no
  // "out".
  TempFolder folder;
};

// By text, 10.png would come before 2.png; the expected bytes begin with the picture that is 2
// wide. Each picture is its width, its height and then its pixels, alpha first. The pixel
// 0x01C04021 has an alpha of 1, so a trip through premultiplied colour would lose its C0, 40 and
// 21.
TEST_F(Pack, AListIsInNumericOrderAndKeepsEveryColourExactly) {
  folder.write("in/10.png", pngFile(1, 1, 0x01C04021));
  folder.write("in/2.png", pngFile(2, 1, 0xFF112233));
  EXPECT_EQ(Inflated(packed({"list", "in", "out"})).bytes(),
            "\0\0\0\2\0\0\0\1\xFF\x11\x22\x33\xFF\x11\x22\x33"
            "\0\0\0\1\0\0\0\1\x01\xC0\x40\x21"s);
}

// Only ".png" goes, and the dot within the name stays: "1-1.x" is 5 bytes, the length written
// before it.
TEST_F(Pack, ANameIsTheFileNameLessOneExtension) {
  folder.write("in/1-1.x.png", pngFile(1, 1, 0x80112233));
  EXPECT_EQ(Inflated(packed({"named", "in", "out"})).bytes(),
            "\0\0\0\5"
            "1-1.x\0\0\0\1\0\0\0\1\x80\x11\x22\x33"s);
}

/// A grid text of that many columns and rows of the cell.
std::string gridOf(int columns, int rows, const std::string& cell = "0") {
  // Each line starts with one cell, so the loop below adds columns - 1 more: gridOf(3, 2) gives
  // "0,0,0\n0,0,0".
  std::vector<std::string> lines(rows, cell);
  for (std::string& line : lines) {
    for (int column = 1; column < columns; ++column) line += "," + cell;
  }
  // The line feed stands between lines only, so the text has none at its end, just as a packed
  // grid must have none.
  return fmt::format("{}", fmt::join(lines, "\n"));
}

// The first row starts with 1,2 to differ from the nine below it, so rows out of order would show.
TEST_F(Pack, AMapsGridLosesItsCarriageReturnsAndLastLineFeed) {
  folder.write("map.png", pngFile(768, 480, 0xFF112233));
  const std::string firstRow = "1,2," + gridOf(14, 1);
  folder.write("grid", firstRow + "\r\n" + gridOf(16, 9) + "\r\n");
  std::string pixels;
  for (int pixel = 0; pixel < 768 * 480; ++pixel) pixels += "\xFF\x11\x22\x33";
  const std::string grid = firstRow + "\n" + gridOf(16, 9);
  // Width 0x300 is 768 and height 0x1E0 is 480. The grid comes next, ahead of the pixels.
  std::string header = "\0\0\3\0\0\0\1\xE0"s;
  appendRecord(header, grid);
  EXPECT_EQ(Inflated(packed({"map", "map.png", "grid", "out"})).bytes(), header + pixels);
}

// A grid of 34 x 21 fits the 800 x 480 picture as a field map. A battle map needs one cell for
// each tile of 48 pixels: 768 / 48 = 16 by 480 / 48 = 10, or 20 x 12 for 960 x 576. The 2 x 2 grid
// does match the 96 x 96 picture's tiles, but that picture is refused for its size. Faults in
// lines and cells must be told before a misfit, as those short grids would fit no map either.
TEST_F(Pack, AMapsGridFitsItsPictureAsAFieldMapOrABattleMap) {
  folder.write("field.png", pngFile(800, 480, 0xFF000000));
  folder.write("battle.png", pngFile(768, 480, 0xFF000000));
  folder.write("small.png", pngFile(96, 96, 0xFF000000));
  folder.write("large.png", pngFile(960, 576, 0xFF000000));
  struct Case {
    std::string picture;
    std::string grid;
    std::string error;  // none: packed
  };
  for (const auto& [picture, grid, error] : {
           Case{"field.png", gridOf(34, 21), ""},
           {"battle.png", gridOf(16, 10, "13"), ""},
           {"field.png", "0,0,0\n0,0", "error: grid: its line 2 has 2 cells and its first line 3\n"},
           {"field.png", "0,0,0\n0,0,0,0", "error: grid: its line 2 has 4 cells and its first line 3\n"},
           {"field.png", "0,0\n0,x", "error: grid: its line 2, cell 2 holds \"x\", which is not a whole number\n"},
           {"field.png", "0,1.5", "error: grid: its line 1, cell 2 holds \"1.5\", which is not a whole number\n"},
           {"field.png", "-1,0", "error: grid: its line 1, cell 1 holds \"-1\", which is not a whole number\n"},
           {"field.png", "0,,0", "error: grid: its line 1, cell 2 holds \"\", which is not a whole number\n"},
           {"large.png", gridOf(20, 12), ""},
           {"field.png", gridOf(33, 20),
            "error: grid: its 33 x 20 cells fit neither a field map, of 34 x 21 nodes on a picture of 800 x 480, nor a "
            "battle map of the 800 x 480 picture (its sides are not multiples of 48)\n"},
           {"field.png", gridOf(16, 10),
            "error: grid: its 16 x 10 cells fit neither a field map, of 34 x 21 nodes on a picture of 800 x 480, nor a "
            "battle map of the 800 x 480 picture (its sides are not multiples of 48)\n"},
           {"battle.png", gridOf(16, 9),
            "error: grid: its 16 x 9 cells fit neither a field map, of 34 x 21 nodes on a picture of 800 x 480, nor a "
            "battle map of the 768 x 480 picture (16 x 10 tiles)\n"},
           {"battle.png", gridOf(33, 21),
            "error: grid: its 33 x 21 cells fit neither a field map, of 34 x 21 nodes on a picture of 800 x 480, nor a "
            "battle map of the 768 x 480 picture (16 x 10 tiles)\n"},
           {"large.png", gridOf(19, 12),
            "error: grid: its 19 x 12 cells fit neither a field map, of 34 x 21 nodes on a picture of 800 x 480, nor a "
            "battle map of the 960 x 576 picture (20 x 12 tiles)\n"},
           {"large.png", gridOf(41, 25),
            "error: grid: its 41 x 25 cells fit neither a field map, of 34 x 21 nodes on a picture of 800 x 480, nor a "
            "battle map of the 960 x 576 picture (20 x 12 tiles)\n"},
           {"small.png", gridOf(2, 2),
            "error: small.png: it is 96 x 96, smaller than the 768 x 480 view of a battle map\n"},
       }) {
    // The start of the grid is enough here; a whole one would flood the message of a failure.
    SCOPED_TRACE(grid.substr(0, 20));
    folder.write("grid", grid);
    if (error.empty()) {
      const RawPicture raw = decodeRawPicture(readFile(folder.path() / picture));
      std::string header;
      appendU32(header, raw.width);
      appendU32(header, raw.height);
      appendRecord(header, grid);
      EXPECT_EQ(Inflated(packed({"map", picture, "grid", "out"})).bytes(), header + raw.pixels);
      // Without this, a later case that must fail would find this output and take it for its own.
      std::filesystem::remove(folder.path() / "out");
    } else {
      EXPECT_EQ(errorOf(pack({"map", picture, "grid", "out"})), error);
      EXPECT_FALSE(std::filesystem::exists(folder.path() / "out"));
    }
  }
}

// Entries are asked for by file name without extension. The picture is known by its width of 5,
// and the sound must come back byte for byte.
TEST_F(Pack, AResourcePackHoldsTheFilesAsTheyAre) {
  folder.write("in/lib.png", pngFile(5, 1, 0));
  folder.write("in/Se06.wav", wavFile());
  const ResourcePackRoot root(packed({"pack", "in", "out"}));
  EXPECT_EQ(root.getClassByName("lib").newPicture()->width(), 5);
  EXPECT_EQ(bytesOf(*root.getClassByName("Se06").newSound().bytes), wavFile());
}

// "out" exists before the first run, and no run may change it, so one look at the end covers them
// all.
TEST_F(Pack, AFailureNamesItsCauseAndLeavesTheOldOutput) {
  folder.write("out", "old");
  folder.write("good/0.png", pngFile(1, 1, 0));
  // A PNG's signature and header take 33 bytes, so the cut at 45 leaves the size readable but not
  // the whole picture.
  folder.write("bad/0.png", pngFile(9, 9, 0).substr(0, 45));
  folder.write("long.grid", std::string(70'000, '0'));
  // The last of these writes below "out", which is a file here and so cannot hold another.
  for (const auto& [arguments, cause] :
       {std::pair<Process::Command, std::string>{{"list", "nowhere", "out"}, "nowhere"},
        {{"named", "bad", "out"}, "0.png"},
        {{"map", "good/0.png", "no.grid", "out"}, "no.grid"},
        {{"map", "good/0.png", "long.grid", "out"}, "long.grid"},
        {{"pack", "good", "out/below"}, "out/below"}}) {
    EXPECT_THAT(errorOf(pack(arguments)), HasSubstr(cause));
  }
  // No command, a missing output and an unknown command: errorOf() alone checks that each fails
  // with one error line.
  for (const Process::Command& arguments : {Process::Command{}, {"list", "good"}, {"squash", "good", "out"}}) {
    errorOf(pack(arguments));
  }
  EXPECT_EQ(readFile(folder.path() / "out"), "old");
}

}  // namespace
}  // namespace varnel
