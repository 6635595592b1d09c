#include "game/battle/input/button_column.h"

#include <array>

#include "game/battle/input/v_halvek_smap_menu.h"
#include "game/state/map_furniture.h"

namespace varnel::battle {
namespace {

struct ColumnButton {
  std::string_view picture;
  double y;
  void (*open)(VHalvekObject& game);
};

constexpr std::array<ColumnButton, 6> kButtons{{
    {"lib", 0, [](VHalvekObject& game) { game.screens.showAbout(); }},
    {"game", 45, [](VHalvekObject& game) { game.screens.showExplanation(); }},
    {"zk", 90, [](VHalvekObject& game) { game.screens.showCondition(); }},
    {"luggage_menu.png", 135, [](VHalvekObject& game) { game.screens.showLuggage(); }},
    {"system_menu.png", 180, [](VHalvekObject& game) { game.screens.showArchive(); }},
    {"gameclose", 400, [](VHalvekObject& game) { askToQuit(game.script); }},
}};
constexpr double kCancelY = 225;

}  // namespace

void VHalvekCtrlMenuLayer::addMenu(VHalvekSMap& map) {
  for (const ColumnButton& button : kButtons) {
    addSideButton(map.game, *map.menuLayer, button.picture, button.y)
        ->addEventListener(Event::POINTER_UP, [&map, open = button.open] {
          if (!map.game.storyCtrl && !map.roundCtrl) open(map.game);
        });
  }
  map.sMenu->setCancelButton(addSideButton(map.game, *map.menuLayer, "cancel", kCancelY));
}

}  // namespace varnel::battle
