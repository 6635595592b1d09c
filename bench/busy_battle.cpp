#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "game/battle/rules/v_halvek_character_sai.h"
#include "platform/display/compositor.h"
#include "ratio.h"
#include "support/battle_game.h"

namespace varnel {
namespace {

constexpr int kFramesPerTick = 4;

void copyFrame(benchmark::State& state) {
  const std::vector<std::uint32_t> from(state.range(0) * state.range(1), 1);
  std::vector<std::uint32_t> to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(copyFrame)->Args({800, 480})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

/// Forty units, all in view, under a downpour.
struct BusyBattle : BattleGame {
  BusyBattle() : BattleGame(BattleScript{units()}) {
    awaitRound(1);
    run("HalvekSMapChange.chageWeather(3);HalvekWindow.addItem(2,1);HalvekWindow.addProps(1);");
    for (int line = 0; line < 20; ++line) battle()->setDetails("甲的攻击使兵损失了二十六人");
    frames(60 * kFramesPerTick);
  }

  static std::string units() {
    std::string text = "HalvekSCharacter.addOur(0,0,3,4);";
    for (int unit = 0; unit < 39; ++unit) {
      text += fmt::format("HalvekSCharacter.addEnemy(21,1,0,{},{},1,0);", 10 + unit / 10, unit % 10);
    }
    return text;
  }
};

void busyTick(benchmark::State& state) {
  BusyBattle game;
  game.tapTile({3, 4});
  game.tapText("武将移动");
  Compositor screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    game.frames(kFramesPerTick);
    if (!screen.draw(game.host().stage())) state.SkipWithError("the picture stands still");
  }
}
BENCHMARK(busyTick)->Args({800, 480})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

void marchOrder(benchmark::State& state) {
  constexpr int kSide = 40;
  BattleScript script{.units = "HalvekSCharacter.addOur(0,0,0,0);", .map = "wide"};
  for (int unit = 1; unit < 100; ++unit) {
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
    if (!order || order->target) state.SkipWithError("the unit does not march");
  }
}
BENCHMARK(marchOrder)->Unit(benchmark::kMicrosecond);

const Ratios kRatios{
    {"A busy battle tick and its frame at 800x480, in frame copies", "busyTick/800/480", "copyFrame/800/480", 25},
    {"A busy battle tick and its frame at 1920x1080, in frame copies", "busyTick/1920/1080", "copyFrame/1920/1080", 25},
    {"A march order among 100 units on 40 x 40 tiles, in frame copies", "marchOrder", "copyFrame/800/480", 100},
};

}  // namespace
}  // namespace varnel
