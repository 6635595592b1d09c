/*
 * Plays one fuzz input as a game on a virtual host. The constructor writes the script and files
 * into a folder shared by all inputs and starts the application on it; play() then makes random
 * gestures with pauses between them. The gestures come from a generator seeded with the input. The
 * destructor deletes the storage and puts back the usual files that the input replaced, so one
 * game must end before the next begins.
 */
#include "fuzz/fuzz_game.h"

#include <cstdlib>
#include <functional>
#include <utility>

#include <fmt/format.h>

#include "platform/io/files.h"
#include "support/sample_files.h"

namespace varnel {
namespace {

/// A script may loop for millions of statements before it is halted, which under the sanitizers would pass for a hang.
constexpr int kMostLines = 5000;
constexpr int kLongestPause = 40;
constexpr int kSideButtons = 7;
constexpr double kTileSide = 48;

const GameFiles& usualFiles() {
  static const GameFiles files = [] {
    GameFiles all = testAssets();
    all["images/picture.png"] = pngFile(40, 30, 0xFF336699);
    all["music.wav"] = wavFile();
    for (const auto& seed : std::filesystem::directory_iterator(VARNEL_SEED_FOLDER))
      all["script" / seed.path().filename()] = readFile(seed);
    return all;
  }();
  return files;
}

/// Written once for all inputs.
const TempFolder& gameFolder() {
  static const TempFolder folder;
  // True on the first call only; later calls find the files in place.
  if (std::filesystem::is_empty(folder.path())) {
    for (const auto& [path, bytes] : usualFiles()) folder.write(path, bytes);
  }
  return folder;
}

}  // namespace

// The name must be that of a seed script, or at() throws.
std::string seedScript(std::string_view name) { return usualFiles().at(fmt::format("script/{}.vf", name)); }

// The hash of the input seeds random_, whose draw seeds the host, so equal inputs in one run get
// equal seeds.
FuzzGame::FuzzGame(std::string_view input, std::string_view script, GameFiles files)
    : files_(std::move(files)), random_(std::hash<std::string_view>{}(input)), host_(random_()) {
  const TempFolder& folder = gameFolder();
  // Written before files_, so an entry of the same path there takes its place.
  folder.write(Application::kMainScript, kLoadAssets + std::string(script));
  for (const auto& [path, bytes] : files_) folder.write(path, bytes);

  // Set before the application starts, so that the lines of its start count towards the limit too.
  host_.log = Log([this](std::string_view line) { hear(line); });
  host_.log.tracing = true;
  application_.emplace(host_, Launch{folder.path(), folder.path() / "storage"});
  frames(1);
}

FuzzGame::~FuzzGame() {
  const TempFolder& folder = gameFolder();
  std::filesystem::remove_all(folder.path() / "storage");
  for (const auto& [path, bytes] : usualFiles()) {
    if (files_.contains(path)) folder.write(path, bytes);
  }
}

std::filesystem::path FuzzGame::savePath() const { return gameFolder().path() / kSaveFile; }

void FuzzGame::hear(std::string_view line) {
  if (std::getenv("VARNEL_FUZZ_TRACE")) fmt::print(stderr, "{}\n", line);
  if (++lines_ == kMostLines) host_.exit();
}

void FuzzGame::play(int gestures) {
  for (; gestures > 0 && !host_.exited(); --gestures) {
    gesture();
    frames(below(kLongestPause));
  }
  host_.screen();
}

void FuzzGame::gesture() {
  // Of twelve draws, on average five go to a text, four to a battle tile, and one each to any
  // point, a side button and a drag with a wheel turn.
  switch (below(12)) {
    case 0: return host_.tap(anywhere());
    case 1: return host_.tap({779, 18 + 45.0 * below(kSideButtons)});
    case 2:
      host_.down(onText());
      host_.move(anywhere());
      frames(2);
      host_.up(anywhere());
      return host_.wheel(anywhere(), below(7) - 3);
    case 3:
    case 4:
    case 5:
    case 6: return host_.tap(nearUnit());
    default: return host_.tap(onText());
  }
}

Point FuzzGame::anywhere() { return {1.0 * below(800), 1.0 * below(480)}; }

Point FuzzGame::onText() {
  // The frontmost texts are those of the menu or the window that is open.
  constexpr std::size_t kFrontTexts = 8;
  const std::vector<ShownText> shown = host_.stage().shownTexts();
  if (shown.empty()) return nearUnit();
  // Two times in three the pick is among the last eight texts, otherwise among all; min() covers a
  // shorter list.
  const Rect place = shown.rbegin()[below(below(3) ? std::min(shown.size(), kFrontTexts) : shown.size())].place;
  const Point middle = place.origin() + Point{place.width / 2, place.height / 2};
  return kStage.contains(middle) ? middle : anywhere();
}

/// On a tile of the corner in which the seed battle is fought.
Point FuzzGame::nearUnit() {
  if (state().sMap.expired()) return anywhere();
  // The centres of tiles 2 to 4 each way: 2.5 * 48 = 120, then 168 and 216.
  return {(2.5 + below(3)) * kTileSide, (2.5 + below(3)) * kTileSide};
}

}  // namespace varnel
