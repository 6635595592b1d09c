/*
 * Fills the column beside the battle view from a table of pictures, heights and the screens they
 * open.
 */
#include "game/battle/input/button_column.h"

#include <array>

#include "game/battle/input/v_halvek_smap_menu.h"
#include "game/state/map_furniture.h"

namespace varnel::battle {
namespace {

constexpr std::array<SideButton, 6> kButtons{{
    {"lib", 0, &Screens::showAbout},
    {"game", 45, &Screens::showExplanation},
    {"zk", 90, &Screens::showCondition},
    {"luggage_menu.png", 135, &Screens::showLuggage},
    {"system_menu.png", 180, &Screens::showArchive},
    kQuitButton,
}};
// One step of 45 below the button at 180.
constexpr double kCancelY = 225;

}  // namespace

void VHalvekCtrlMenuLayer::addMenu(VHalvekSMap& map) {
  // Passed as a function because story mode and the turn banner come and go after the buttons are
  // made.
  addSideButtons(map.game, *map.menuLayer, kButtons, [&map] { return !map.game.storyCtrl && !map.roundCtrl; });
  map.sMenu->setCancelButton(addSideButton(map.game, *map.menuLayer, "cancel", kCancelY));
}

}  // namespace varnel::battle
