/*
 * Measures the bundled campaign from outside and inside: peak memory over a playthrough, heap
 * growth over repeated loads, processor use of the running program, and the time to open a window.
 * The first three leave their result in a counter, which kRatios holds against a fixed bound. The
 * windows are compared by processor time with busyTick, which bench/busy_battle.cpp registers.
 * They have no BENCHMARK line: building kRatios calls opening, which registers each window before
 * main starts.
 */
#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "game/battle/flow/v_halvek_smap.h"
#include "playthrough/player/player.h"
#include "ratio.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"

namespace varnel {
namespace {

using playthrough::Player;

// Takes a process's processor clock as well as the monotonic one. A reading means something only
// as the difference from an earlier one of the same clock.
double secondsOf(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

void resetPeakMemory() {
  // Free heap pages go back to the system first, or they would still be resident and count in the
  // new peak.
  malloc_trim(0);
  // The temporary stream closes at the end of the statement, so the kernel has set the peak back
  // to the present resident size before the function returns.
  std::ofstream("/proc/self/clear_refs") << 5;
}

// The kernel counts in units of 1024 bytes, so a figure of 98304 gives 96. If the label is not
// found, the second read fails too and the result is 0.
double peakMebibytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") {
  }
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

double kibibytesInUse() {
  const auto heap = mallinfo2();
  // Large blocks are mapped outside the arenas and counted apart, so both figures are needed.
  // Freed memory that the allocator keeps is in neither.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

/// It runs first, by its file's name, so that the heap holds nothing of other benchmarks.
void wholeStory(benchmark::State& state) {
  const TempFolder storage;
  resetPeakMemory();
  for (auto _ : state) {
    Player player({VARNEL_CAMPAIGN, storage.path()}, 1);
    player.playUntil("ending");
    if (player.place() != "ending") state.SkipWithError("the story was lost");
  }
  state.counters["MiB"] = peakMebibytes();
}
// The iteration count becomes part of the printed name, wholeStory/iterations:1, by which kRatios
// finds the run. Change both together.
BENCHMARK(wholeStory)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Each load ends the running battle and opens a new one.
void hundredBattles(benchmark::State& state) {
  const TempFolder storage;
  Player player({VARNEL_CAMPAIGN, storage.path()}, 1);
  player.playUntil("ford");
  player.save(1);
  // What the first loads allocate once and keep is in place before the first reading, and so does
  // not pass for growth.
  for (int warming = 0; warming < 5; ++warming) player.load(1);

  const double before = kibibytesInUse();
  for (auto _ : state) player.load(1);
  // This is the growth over the whole hundred loads, not that of one: the bound of 256 KiB allows
  // about 2.6 KiB a load.
  state.counters["KiB"] = kibibytesInUse() - before;
}
BENCHMARK(hundredBattles)->Iterations(100)->Unit(benchmark::kMillisecond);

void stillWindow(benchmark::State& state) {
  using namespace std::chrono_literals;
  const TempFolder storage;
  const VirtualDisplay display;
  const Process game = display.start({VARNEL_PROGRAMS "/varnel", "--storage", storage.path()});
  // With --sync, xdotool returns only once a matching window exists, so the pause below counts
  // from then.
  display.xdotool({"search", "--sync", "--onlyvisible", "--name", "^Varnel$"});
  std::this_thread::sleep_for(3s);

  clockid_t processor{};
  // The call returns its error instead of setting errno. It fails when the process has already
  // ended.
  if (clock_getcpuclockid(game.id(), &processor) != 0) return state.SkipWithError("the game is not running");
  const double used = secondsOf(processor);
  const double start = secondsOf(CLOCK_MONOTONIC);
  for (auto _ : state) std::this_thread::sleep_for(5s);
  // A tenth of a second of processor time over five seconds gives 2, which is just the bound.
  state.counters["percent"] = 100 * (secondsOf(processor) - used) / (secondsOf(CLOCK_MONOTONIC) - start);
}
BENCHMARK(stillWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

/// From the wish to the first picture of the window, in the story's last battle.
void openWindow(benchmark::State& state, const std::function<void(VHalvekObject&)>& open) {
  const TempFolder storage;
  Player player({VARNEL_CAMPAIGN, storage.path()}, 1);
  player.playUntil("pass");
  const auto battle = player.console.state().sMap.lock();
  VHalvekObject& game = battle->game;
  VirtualHost& host = player.console.host();
  // A reference, as the check in the loop must see the children that were added since shownBefore
  // was taken.
  const auto& shown = game.script.scriptLayer->children();
  const std::size_t shownBefore = shown.size();

  for (auto _ : state) {
    game.charaSNow = battle->ourlist.front();
    open(game);
    host.runFrames(1);
    host.screen();

    // The clean-up is not timed. It takes the newest child away and draws again, so that the next
    // iteration starts from the same number of children and a picture without the window.
    state.PauseTiming();
    if (shown.size() == shownBefore) return state.SkipWithError("no window has opened");
    game.script.scriptLayer->removeChild(*shown.back());
    host.screen();
    state.ResumeTiming();
  }
}

/// Registers the benchmark of one window, and gives its promise.
Ratio opening(const std::string& window, const std::function<void(VHalvekObject&)>& open) {
  // For "about" the run prints openWindow/about/iterations:20, which the promise below must match
  // to the letter.
  const std::string name = "openWindow/" + window;
  benchmark::RegisterBenchmark(name.c_str(), openWindow, open)->Iterations(20)->Unit(benchmark::kMicrosecond);
  return {"Opening the " + window + " window, in busy battle frames", name + "/iterations:20", "busyTick/800/480", 10};
}

Ratio opening(const std::string& window, void (Screens::*show)()) {
  return opening(window, [show](VHalvekObject& game) { (game.screens.*show)(); });
}

Ratio opening(const std::string& window, const char* statements) {
  // The lambda keeps the pointer, not the text, so the statements must live as long as the
  // benchmark, as string literals do.
  return opening(window, [statements](VHalvekObject& game) {
    // The text is cut at each semicolon: HalvekWindow.singled(1,2) becomes that statement and
    // Wait.ctrl(). An argument therefore cannot hold a semicolon.
    game.script.putInFront(VString::split(std::string(statements) + ";Wait.ctrl()", ";"), SourcePlace::of("the bench"));
    game.script.analysis();
  });
}

const Ratios kRatios{
    {"Peak memory of the whole story, in MiB", "wholeStory/iterations:1", "", 96, "MiB"},
    {"Growth of the heap over a hundred battles, in KiB", "hundredBattles/iterations:100", "", 256, "KiB"},
    {"The real window on a still screen, in percent of a core", "stillWindow/iterations:1", "", 2, "percent"},
    opening("about", &Screens::showAbout),
    opening("explanation", &Screens::showExplanation),
    opening("luggage", &Screens::showLuggage),
    opening("equipment", &Screens::showEquipment),
    opening("slot", &Screens::showArchive),
    opening("party", &Screens::showPartyProfile),
    opening("profile", &Screens::showUnitProfile),
    opening("condition", &Screens::showCondition),
    opening("terrain",
            [](VHalvekObject& game) {
              // This method takes a place, so it cannot go through the overload for member
              // functions without arguments.
              game.screens.showTerrain({100, 100});
            }),
    opening("message", "HalvekWindow.msg(得到草药,0)"),
    opening("settings", "HalvekWindow.system(set)"),
    opening("support", "HalvekWindow.system(support)"),
    opening("sortie", "HalvekWindow.preWar(script/pass.vf)"),
    opening("shop",
            "HalvekWindow.shop();shopProps(1);shopProps(2);shopItem(1,1);shopItem(2,1);shopItem(3,1);endWindow"),
    opening("duel", "HalvekWindow.singled(1,2)"),
};

}  // namespace
}  // namespace varnel
