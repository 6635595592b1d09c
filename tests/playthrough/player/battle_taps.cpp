#include "playthrough/player/battle_taps.h"

#include <algorithm>
#include <utility>

namespace varnel::playthrough {
namespace {

/// Beside the map and between two buttons, where a release is no tap.
constexpr Point kMargin{790, 340};

/// The battle is known to be running: only a finished action can end it.
const VHalvekSMap& battleOf(Console& console) { return *console.state().sMap.lock(); }

Point placeInView(Console& console, VCoordinate tile) {
  return (tile * kTileSize + battleOf(console).camera.mapCoordinate()).point() + Point{kTileSize / 2, kTileSize / 2};
}

void letViewSettle(Console& console) {
  std::optional<VCoordinate> before;
  console.waitFor("the view to rest", [&] {
    const VCoordinate now = battleOf(console).camera.mapCoordinate();
    return std::exchange(before, now) == now;
  });
}

void scrollTo(Console& console, VCoordinate tile) {
  const auto edgeTowardsTile = [&] {
    const Point place = placeInView(console, tile);
    return Point{std::clamp(place.x, 1.0, SCREEN_WIDTH - 10.0), std::clamp(place.y, 1.0, SCREEN_HEIGHT - 1.0)};
  };
  console.host().down(middleOf(kBattleView));
  console.waitFor("a tile to scroll into view", [&] {
    console.host().move(edgeTowardsTile());
    return kBattleView.contains(placeInView(console, tile));
  });
  console.host().up(kMargin);
  letViewSettle(console);
}

void tapTile(Console& console, VCoordinate tile) {
  letViewSettle(console);
  if (!kBattleView.contains(placeInView(console, tile))) scrollTo(console, tile);
  console.tap(placeInView(console, tile));
}

}  // namespace

bool awaitsOrders(Console& console) {
  const auto battle = console.state().sMap.lock();
  return battle && battle->belong_mode == BELONG_SELF && !battle->roundCtrl &&
         std::ranges::none_of(battle->units(), &VHalvekCharacterS::isAwaited);
}

void give(Console& console, const Order& order) {
  tapTile(console, order.from);
  if (order.to == order.from) {
    console.tapText("原地待命");
  } else {
    console.tapText("武将移动");
    tapTile(console, order.to);
  }
  // A word such as "攻击" is on the screen only once the unit has arrived.
  console.tapText(order.command);
  if (!order.choice.empty()) console.tapText(order.choice);
  if (order.target) tapTile(console, *order.target);
}

void endRound(Console& console) {
  console.tap(kConditionButton);
  console.tapText("回合结束");
  console.tapText("回合结束");
}

}  // namespace varnel::playthrough
