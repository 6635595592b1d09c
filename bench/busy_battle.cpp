/*
 * Prices a battle in copies of a frame, a unit that grows and shrinks with the machine. busyTick
 * runs and draws a crowded battle and is itself the yardstick for the windows in
 * bench/bundled_game.cpp, while marchOrder times one unit's decision among a hundred.
 * slowFilesLoading measures a tick of its own and divides its longest frame by it. The ratios find
 * their benchmarks by printed name, arguments included, so Args and Iterations must change
 * together with them.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/application.h"
#include "game/battle/rules/v_halvek_character_sai.h"
#include "platform/display/compositor.h"
#include "platform/host/device_audio.h"
#include "platform/host/virtual_host.h"
#include "ratio.h"
#include "support/battle_game.h"
#include "support/temp_folder.h"

namespace varnel {
namespace {

// Both busyTick and slowFilesLoading run this many frames before each picture, so that a tick is
// the same work in both.
constexpr int kFramesPerTick = 4;

void copyFrame(benchmark::State& state) {
  const std::vector<std::uint32_t> from(state.range(0) * state.range(1), 1);
  std::vector<std::uint32_t> to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
    // Nothing reads the copy, so without these two calls the compiler could drop it.
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
// At four bytes a pixel these copies are 1,536,000 and 8,294,400 bytes.
BENCHMARK(copyFrame)->Args({800, 480})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

/// Forty units, all in view, under a downpour, with where the first may move shown.
struct BusyBattle : BattleGame {
  BusyBattle() : BattleGame(BattleScript{units()}) {
    // The statements and taps below act on a running battle, so its first round must have come.
    awaitRound(1);
    run("HalvekSMapChange.chageWeather(3);HalvekWindow.addItem(2,1);HalvekWindow.addProps(1);");
    for (int line = 0; line < 20; ++line) battle()->setDetails("甲的攻击使兵损失了二十六人");
    frames(60 * kFramesPerTick);
    // This is the tile where units() puts our one unit. The tap on it has to come before the tap
    // on the menu's text.
    tapTile({3, 4});
    tapText("武将移动");
  }

  static std::string units() {
    std::string text = "HalvekSCharacter.addOur(0,0,3,4);";
    for (int unit = 0; unit < 39; ++unit) {
      // The enemies fill columns 10 to 13 from the top, ten to a column: unit 0 stands at 10,0 and
      // unit 38 at 13,8. With our own unit that makes forty.
      text += fmt::format("HalvekSCharacter.addEnemy(21,1,0,{},{},1,0);", 10 + unit / 10, unit % 10);
    }
    return text;
  }
};

void busyTick(benchmark::State& state) {
  BusyBattle game;
  Compositor screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    game.frames(kFramesPerTick);
    // If nothing changed on the screen, the time would not be that of a busy battle, so the run
    // counts as failed.
    if (!screen.draw(game.host().stage())) state.SkipWithError("the picture stands still");
  }
}
BENCHMARK(busyTick)->Args({800, 480})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

void marchOrder(benchmark::State& state) {
  constexpr int kSide = 40;
  BattleScript script{.units = "HalvekSCharacter.addOur(0,0,0,0);", .map = "wide"};
  for (int unit = 1; unit < 100; ++unit) {
    // Friends fill rows 0 and 1 from the left, and enemies rows 38 and 39 from the right. Unit 26
    // stands at 1,1, unit 50 at 39,38 and unit 99 at 15,39. Counting starts at 1 because our own
    // unit holds the tile 0,0.
    const int place = unit % 50;
    script.units += unit < 50
                        ? fmt::format("HalvekSCharacter.addFriend(4,1,0,{},{},1,0);", place % 25, place / 25)
                        : fmt::format("HalvekSCharacter.addEnemy(21,1,0,{},{},1,0);", 39 - place % 25, 38 + place / 25);
  }
  BattleGame game(script, {{{"maps/wide", mapFile(kSide * kTileSize, kSide * kTileSize, openGrid(kSide, kSide))}}});
  game.awaitRound(1);
  const auto battle = game.battle();

  for (auto _ : state) {
    const auto order =
        VHalvekCharacterSAI::getAttTarget(50, battle->battlefield(), *battle->sStarQuery, diceOf(game.state()));
    // With 36 empty rows between the sides the order should be a march. One that names a target,
    // or none at all, would time some other path through the rules.
    if (!order || order->target) state.SkipWithError("the unit does not march");
  }
}
BENCHMARK(marchOrder)->Unit(benchmark::kMicrosecond);

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// The virtual host's frames, with the real window's way of waiting for nothing: its loads are not awaited, and its
/// sounds go to the audio device's own thread.
class PacedHost final : public VirtualHost {
 public:
  PacedHost() { loop().awaitEachAside(false); }

  varnel::Audio& audio() override { return device_; }
  void frame() {
    device_.poll();
    runFrames(1);
  }

 private:
  // The comma operator sets the variable before the device is constructed, so SDL finds its dummy
  // driver and needs no sound card. The base class is complete by then, so its log can be passed.
  DeviceAudio device_{(setenv("SDL_AUDIODRIVER", "dummy", 1), log)};
};

/// Ten effects that each take their decoder long, and five slow pictures, while frames go on: the longest frame,
/// against a busy battle's tick and its picture.
void slowFilesLoading(benchmark::State& state) {
  constexpr int kTicks = 40;
  double tick = 0;
  {
    BusyBattle game;
    Compositor screen(800, 480);
    const Clock::time_point start = Clock::now();
    for (int run = 0; run < kTicks; ++run) {
      game.frames(kFramesPerTick);
      screen.draw(game.host().stage());
    }
    // The mean of the forty ticks. The battle and its screen are gone at the end of this block,
    // before the slow game starts.
    tick = secondsSince(start) / kTicks;
  }
  double longest = 0;
  for (auto _ : state) {
    const TempFolder storage;
    PacedHost host;
    const Application application(host, {VARNEL_FIXTURES "/hostile/game-fifteen-slow-files", storage.path()});
    Compositor screen(800, 480);
    // The first frame starts the game and draws the whole screen, before anything loads.
    host.frame();
    screen.draw(host.stage());
    for (const Clock::time_point start = Clock::now(); secondsSince(start) < 8;) {
      const Clock::time_point frame = Clock::now();
      host.frame();
      screen.draw(host.stage());
      // Taken before the sleep, so the pause between frames does not count.
      longest = std::max(longest, secondsSince(frame));
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
  }
  // A longest frame of 8 ms against a tick of 2 ms gives 4, within the bound of 5. As the division
  // is done here, the ratio below names no baseline.
  state.counters["busyFrames"] = longest / tick;
}
BENCHMARK(slowFilesLoading)->Iterations(1)->Unit(benchmark::kMillisecond);

const Ratios kRatios{
    {"A busy battle tick and its frame at 800x480, in frame copies", "busyTick/800/480", "copyFrame/800/480", 25},
    {"A busy battle tick and its frame at 1920x1080, in frame copies", "busyTick/1920/1080", "copyFrame/1920/1080", 25},
    {"A march order among 100 units on 40 x 40 tiles, in frame copies", "marchOrder", "copyFrame/800/480", 100},
    {"The longest frame while slow files load, in busy battle frames", "slowFilesLoading/iterations:1", "", 5,
     "busyFrames"},
};

}  // namespace
}  // namespace varnel
