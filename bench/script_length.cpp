#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "ratio.h"
#include "support/test_game.h"

namespace varnel {
namespace {

constexpr int kShort = 100'000;
constexpr int kLong = 1'000'000;

/// Ten statements that wait for nothing, with both kinds of comment.
constexpr std::string_view kPassage =
    "Var.set(a,1); /* A block. */ Var.set(b,@a); // A line.\n"
    "if(@b==1);Call.f(2);else;Var.set(a,0);endif;Mark.here;Wait.play();Var.set(b);\n";
constexpr int kPassageStatements = 10;

/// Ends on a statement that is reported, so that the log is called from the deepest point of the run.
std::string scriptOf(std::int64_t statements) {
  std::string text = "function f(n);Var.set(c,@n);endfunction;";
  for (std::int64_t count = 0; count < statements; count += kPassageStatements) text += kPassage;
  return text + "Img.changeData(none,none);";
}

[[gnu::noinline]] std::intptr_t stackPosition() { return reinterpret_cast<std::intptr_t>(__builtin_frame_address(0)); }

void scriptLength(benchmark::State& state) {
  const std::string text = scriptOf(state.range(0));
  TestGame game("");
  const std::intptr_t start = stackPosition();
  game.host().log = Log([&](std::string_view) { state.counters["stack"] = start - stackPosition(); });

  for (auto _ : state) game.script().runNested("long.vf", text);
}
BENCHMARK(scriptLength)->Arg(kShort)->Arg(kLong)->Repetitions(3)->Unit(benchmark::kMillisecond);

constexpr const char* kShortRun = "scriptLength/100000/repeats:3";
constexpr const char* kLongRun = "scriptLength/1000000/repeats:3";
const Ratios kRatios{
    {"Time of 1,000,000 statements to that of 100,000", kLongRun, kShortRun, 15},
    {"Stack of 1,000,000 statements to that of 100,000", kLongRun, kShortRun, 1, "stack"},
};

}  // namespace
}  // namespace varnel
