#include <optional>
#include <random>

#include <gmock/gmock.h>

#include "playthrough/player/battle_taps.h"
#include "playthrough/player/player.h"
#include "support/temp_folder.h"

namespace varnel::playthrough {
namespace {

/// Taps, drags and scrolls without a plan, with a liking for texts, units and the button column.
class Monkey {
 public:
  Monkey(Console& console, unsigned seed) : console_(console), dice_(seed) {}

  void act() {
    VirtualHost& host = console_.host();
    const Point point = somewhere();
    switch (below(12)) {
      case 0:
        host.down(point);
        host.runFrames(below(6));
        host.move(somewhere());
        host.up(somewhere());
        break;
      case 1: host.wheel(point, below(11) - 5); break;
      default: host.tap(point);
    }
    host.runFrames(below(6));
    if (below(200) == 0) host.screen();
  }

 private:
  int below(std::size_t bound) { return static_cast<int>(dice_() % bound); }

  Point somewhere() {
    const int liking = below(16);
    if (liking < 5) {
      const std::vector<ShownText> texts = console_.host().stage().shownTexts();
      if (!texts.empty()) return middleOf(texts[below(texts.size())].place);
    } else if (const auto battle = console_.state().sMap.lock(); battle && liking < 10) {
      const UnitList units = battle->units();
      if (!units.empty())
        return (units[below(units.size())]->xy() + battle->camera.mapCoordinate()).point() + Point{24, 24};
    } else if (liking == 10) {
      return {778, 15.0 + 45 * below(6)};
    } else if (liking == 11) {
      // The slots' buttons, and the corner in which windows close.
      return below(2) == 0 ? Point{755, 25} : Point{670.0 + 50 * below(2), 100.0 + 80 * below(4)};
    }
    return {below(820) - 10.0, below(500) - 10.0};
  }

  Console& console_;
  std::mt19937 dice_;
};

/// Whether the player is free to act, at the title, in a scene or in a battle.
bool offersAWayOn(Console& console) {
  if (console.shows("开始游戏") || console.shows("回到标题")) return true;
  if (console.state().storyCtrl || console.showsSpeech() || console.showsWindow()) return false;
  return !console.state().rMap.expired() || awaitsOrders(console);
}

class RoughPlay : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Places, RoughPlay,
                         testing::Values("title", "village", "ford", "camp", "marsh", "council", "pass"));

// With --gtest_shuffle and --gtest_repeat every repetition is another monkey.
TEST_P(RoughPlay, BreaksNothingAndNeverLocksThePlayerOut) {
  constexpr int kBouts = 5;
  constexpr int kInputsPerBout = 600;
  const TempFolder storage;
  std::mt19937 dice(GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1);

  std::optional<Player> player;
  for (int bout = 0; bout < kBouts; ++bout) {
    // The monkey also finds the button that quits.
    if (!player || player->console.host().exited()) {
      player.emplace(Launch{VARNEL_CAMPAIGN, storage.path()}, 1);
      player->playUntil(GetParam());
    }
    Console& console = player->console;
    Monkey monkey(console, dice());
    for (int input = 0; input < kInputsPerBout; ++input) monkey.act();
    console.waitFor("a way to go on", [&] {
      monkey.act();
      return console.host().exited() || offersAWayOn(console);
    });
    ASSERT_THAT(console.errors(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace varnel::playthrough
