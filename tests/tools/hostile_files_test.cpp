#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/decoding/under_sanitizer.h"
#include "platform/io/files.h"
#include "platform/io/resource_pack.h"
#include "support/sample_files.h"
#include "tools/outcomes.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;
using testing::MatchesRegex;

/// A game meets a file in four ways; each script ends by setting `done`, unless a failed load has halted it.
struct Way {
  std::string_view name;
  std::string_view script;

  friend void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }
};

constexpr std::array<Way, 4> kWays{{
    {"picture", "Load.img(p,{file});Var.set(done,1);"},
    {"pack", "Load.swf(p,{file});Var.set(done,1);"},
    {"effect", "Load.swf(sound,sound.zip);HalvekSound.playEffect(hostile);Var.set(done,1);"},
    {"music", "HalvekSound.playMusic({file});Var.set(done,1);"},
}};

/// A game of 85 MiB at its peak, and its decoder, may not pass this together, whatever a file holds.
constexpr long long kMostMemory = 600LL << 20;
/// Nor this, whatever a game's scripts do with its files.
constexpr long long kMostMemoryOfAGame = 1400LL << 20;
/// The longest that a load may keep the game waiting.
constexpr auto kLongestLoad = std::chrono::seconds(10);

/// The files, or the game folders.
std::vector<fs::path> hostile(bool folders) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(VARNEL_FIXTURES "/hostile")) {
    if (entry.is_directory() == folders) found.push_back(entry.path());
  }
  std::ranges::sort(found);
  return found;
}

class HostileFile : public testing::TestWithParam<std::tuple<fs::path, Way>> {};

TEST_P(HostileFile, IsAFailedLoadOrWorksAndTheGameGoesOn) {
  const auto& [file, way] = GetParam();
  const TempFolder folder;
  // Under a name of its own: a statement holding "if", as every GIF's name does, is taken for a condition.
  const std::string name = "hostile.bytes";
  const std::string bytes = readFile(file);
  folder.write("game/" + name, bytes);
  folder.write("game/sound.zip", makeResourcePack({{"hostile" + file.extension().string(), bytes}}));
  folder.write("game/script/MainSLG.vf", fmt::format(fmt::runtime(way.script), fmt::arg("file", name)));

  const auto start = std::chrono::steady_clock::now();
  Process game({"--chdir", folder.path(), VARNEL_PROGRAMS "/varnel-drive", "--game", "game", "--storage", "storage"},
               "frames 120\nvar done\nframes 1\n");
  [[maybe_unused]] const long long peak = game.peakMemoryWithDecoders();
  EXPECT_LT(std::chrono::steady_clock::now() - start, kLongestLoad);
  EXPECT_EQ(game.status(), 0) << game.errors();
  const std::string errors = game.errors();
  if (errors.empty()) {
    EXPECT_EQ(game.output(), "done=1\n");
  } else {
    EXPECT_THAT(errors, MatchesRegex("error: [^\n]*hostile[^\n]*\n"));
  }
#if !defined(VARNEL_UNDER_SANITIZER)
  EXPECT_LT(peak, kMostMemory);
#endif
}

class HostileGame : public testing::TestWithParam<fs::path> {};

TEST_P(HostileGame, RunsOnWithItsErrorLinesWithinTheMemoryOfAGame) {
  Process game({VARNEL_PROGRAMS "/varnel-drive", "--game", GetParam(), "--storage", TempFolder().path()},
               "frames 600\nvar done\n");
  [[maybe_unused]] const long long peak = game.peakMemoryWithDecoders();
  EXPECT_EQ(game.status(), 0) << game.errors();
  // A load that is refused halts its script, with its line; whatever is refused, the game goes on.
  const bool halted = game.errors().ends_with("; the script is halted\n");
  EXPECT_EQ(game.output(), halted ? "done=null\n" : "done=1\n") << game.errors();
  EXPECT_THAT(game.errors(), MatchesRegex("(error: [^\n]*\n)*"));
#if !defined(VARNEL_UNDER_SANITIZER)
  EXPECT_LT(peak, kMostMemoryOfAGame);
#endif
}

// A picture of 1 GiB, nearly all of it comments ahead of its few pixels, is read as its decoder asks, never whole.
TEST(LooseFile, OfAGibibyteIsReadAsItsDecoderAsksNeverWhole) {
  const TempFolder folder;
  {
    const std::string picture = fixture("pictures/jpeg-420.jpg");
    std::ofstream file(folder.path() / "huge.jpg", std::ios::binary);
    file << picture.substr(0, 2);
    const std::string comment = "\xFF\xFE\xFF\xFF" + std::string(0xFFFD, 'c');
    for (int segment = 0; segment < (1 << 14); ++segment) file << comment;
    file << picture.substr(2);
  }
  folder.write("script/MainSLG.vf", "Load.img(a,huge.jpg);Load.img(b,huge.jpg);Load.img(c,huge.jpg);Var.set(done,1);");
  Process game({VARNEL_PROGRAMS "/varnel-drive", "--game", folder.path(), "--storage", folder.path()},
               "frames 2\nvar done\n");
  [[maybe_unused]] const long long peak = game.peakMemoryWithDecoders();
  EXPECT_EQ(game.status(), 0) << game.errors();
  EXPECT_EQ(game.output(), "done=1\n") << game.errors();
#if !defined(VARNEL_UNDER_SANITIZER)
  EXPECT_LT(peak, kMostMemory);
#endif
}

INSTANTIATE_TEST_SUITE_P(EachFolder, HostileGame, testing::ValuesIn(hostile(true)), [](const auto& info) {
  std::string name = info.param.filename().string();
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(c); }, '_');
  return name;
});

INSTANTIATE_TEST_SUITE_P(EachWay, HostileFile,
                         testing::Combine(testing::ValuesIn(hostile(false)), testing::ValuesIn(kWays)),
                         [](const auto& info) {
                           std::string name = fmt::format("{}_as_{}", std::get<0>(info.param).stem().string(),
                                                          std::get<1>(info.param).name);
                           std::ranges::replace_if(
                               name, [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

}  // namespace
}  // namespace varnel
