#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/io/files.h"
#include "platform/io/resource_pack.h"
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

/// A game of 85 MiB at its peak may not pass this, whatever its files.
constexpr long long kMostMemory = 600LL << 20;

std::vector<fs::path> hostileFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(VARNEL_FIXTURES "/hostile")) {
    if (entry.is_regular_file()) files.push_back(entry.path());  // A folder is a hostile game of its own.
  }
  std::ranges::sort(files);
  return files;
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

  Process game({"--chdir", folder.path(), VARNEL_PROGRAMS "/varnel-drive", "--game", "game", "--storage", "storage"},
               "frames 120\nvar done\nframes 1\n");
  EXPECT_EQ(game.status(), 0) << game.errors();
  const std::string errors = game.errors();
  if (errors.empty()) {
    EXPECT_EQ(game.output(), "done=1\n");
  } else {
    EXPECT_THAT(errors, MatchesRegex("error: [^\n]*hostile[^\n]*\n"));
  }
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_LT(game.peakMemory(), kMostMemory);
#endif
}

INSTANTIATE_TEST_SUITE_P(EachWay, HostileFile,
                         testing::Combine(testing::ValuesIn(hostileFiles()), testing::ValuesIn(kWays)),
                         [](const auto& info) {
                           std::string name = fmt::format("{}_as_{}", std::get<0>(info.param).stem().string(),
                                                          std::get<1>(info.param).name);
                           std::ranges::replace_if(
                               name, [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

}  // namespace
}  // namespace varnel
