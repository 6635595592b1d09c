/*
 * Exercises reading and replacing files, lookups confined to a game folder, and the log's line
 * format, on real files in temporary folders. Replacing goes through a draft beside the target,
 * named with ".new" added, so the tests count the folder's entries afterwards to see that no draft
 * stays. FileSizeLimit makes a write fail part way by changing limits of the whole process, and so
 * has to be short-lived. The AGameFolder fixture lays out files and links inside and outside one
 * folder for the lookup tests.
 */
#include "platform/io/files.h"

#include <csignal>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/io/game_folder.h"
#include "platform/io/log.h"
#include "support/data_failure.h"
#include "support/temp_folder.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// While it lives, writing fails after so many bytes of a file, as on a full disk.
class FileSizeLimit {
 public:
  // The signal is already ignored when this body runs, since handler_ is initialised before it. By
  // default SIGXFSZ would end the process; ignored, it lets the write return an error.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &original_);
    // The hard limit stays as it was, so that the destructor may raise the soft one again.
    const rlimit limit{bytes, original_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit is lifted before the signal gets its old handler back, so no write in between can
    // end the process.
    setrlimit(RLIMIT_FSIZE, &original_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit original_{};
  const sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

TEST(Files, ReplacingMakesTheFoldersAndClearsTheDraftOfACrash) {
  const TempFolder folder;
  const fs::path file = folder.path() / "a/b/slot";
  replaceFile(file, "the first, longer text");
  // Stands for a draft left half written; the next replacement must write over it and not trip on
  // it.
  folder.write("a/b/slot.new", "half a dra");
  // Shorter than the first text, so leftover bytes would show, and with a zero byte that must not
  // end it early.
  replaceFile(file, "sec\0nd"s);
  EXPECT_EQ(readFile(file), "sec\0nd"s);
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST(Files, AWriteThatFailsPartWayLeavesTheOldFile) {
  const TempFolder folder;
  folder.write("slot", "old");
  const std::string failure = failureOf([&] {
    // Lives inside the lambda, so the limit is lifted as the exception leaves it and the checks
    // below run without it.
    const FileSizeLimit limit(100);
    replaceFile(folder.path() / "slot", std::string(1000, 'x'));
  });
  EXPECT_NE(failure, "");
  EXPECT_EQ(readFile(folder.path() / "slot"), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

TEST(Files, WhatIsNoFileIsNeitherReadNorReplaced) {
  const TempFolder folder;
  folder.write("folder/file", "");
  // Opening a pipe to read normally waits for a writer, so a readFile that just opened it would
  // hang here.
  ASSERT_EQ(mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
  for (const char* name : {"missing", "folder", "pipe"})
    EXPECT_THROW(readFile(folder.path() / name), DataError) << name;
  // The second name has a file where a folder would have to be made.
  for (const char* name : {"folder", "folder/file/below"}) {
    EXPECT_THROW(replaceFile(folder.path() / name, "x"), DataError) << name;
  }
}

class AGameFolder : public testing::Test {
 protected:
  // The name game2 begins with game, so comparing paths as mere text would take it for inside.
  // Link targets are relative to the folder of the link: alias stays inside, leak and up lead out,
  // and shortcut is another name for the game folder itself.
  AGameFolder() {
    folder.write("game/script/a.vf", "inside");
    folder.write("game2/secret", "outside");
    fs::create_symlink("script/a.vf", folder.path() / "game/alias");
    fs::create_symlink("../game2/secret", folder.path() / "game/leak");
    fs::create_directory_symlink("..", folder.path() / "game/up");
    fs::create_directory_symlink("game", folder.path() / "shortcut");
  }

  TempFolder folder;
};

std::string readIn(const GameFolder& game, std::string_view path) {
  DecodedBudget::Share share;
  return game.read(path, share);
}

TEST_F(AGameFolder, GivesWhatLiesInsideHoweverItIsNamed) {
  for (const char* root : {"game", "game/", "shortcut"}) {
    const GameFolder game(folder.path() / root);
    // No folder images exists, so the system could not follow that path as written; the ".." has
    // to be resolved by name first.
    for (const char* path : {"script/a.vf", "./script//a.vf", "images/../script/a.vf", "alias"}) {
      EXPECT_TRUE(game.contains(path)) << root << ' ' << path;
      EXPECT_EQ(readIn(game, path), "inside");
    }
    for (const char* path : {"", "script", "script/b.vf"}) EXPECT_FALSE(game.contains(path)) << path;
  }
}

TEST_F(AGameFolder, GivesNothingFromOutside) {
  const GameFolder game(folder.path() / "game");
  // An absolute path is refused even when it names a file inside. The last name holds a zero byte,
  // at which a C call would stop and open script/a.vf.
  for (const std::string& path : {"../game2/secret"s, "script/../../game2/secret"s, "leak"s, "up/game2/secret"s,
                                  (folder.path() / "game/script/a.vf").string(), "script/a.vf\0.png"s}) {
    EXPECT_FALSE(game.contains(path)) << path;
    EXPECT_THAT(failureOf([&] { readIn(game, path); }), HasSubstr("outside the game folder")) << path;
  }
}

TEST(Log, AMessageIsOneLineAndDebugLinesComeOnlyWhileTracing) {
  std::vector<std::string> lines;
  Log log([&](std::string_view line) { lines.emplace_back(line); });
  log.trace("hidden");
  log.error("第一\n\x1B[2Jsecond");
  log.tracing = true;
  log.trace("label:", "value");
  // The line break and the escape byte each become a space, hence two before "[2J". The parts of a
  // trace are joined with nothing between them.
  EXPECT_THAT(lines, ElementsAre("error: 第一  [2Jsecond", "label:value"));
}

}  // namespace
}  // namespace varnel
