/*
 * Puts the seven side buttons of a field scene on its menu layer.
 */
#include "game/field/side_menu.h"

#include <array>

#include "game/state/map_furniture.h"

namespace varnel::field {
namespace {

constexpr std::array<SideButton, 7> kButtons{{
    {"lib", 0, &Screens::showAbout},
    {"game", 45, &Screens::showExplanation},
    {"member", 90, &Screens::showPartyProfile},
    {"equipment_menu.png", 135, &Screens::showEquipment},
    {"luggage_menu.png", 180, &Screens::showLuggage},
    {"system_menu.png", 225, &Screens::showArchive},
    kQuitButton,
}};

}  // namespace

void VHalvekCtrlMenuLayer::addMenu(VHalvekObject& game, VSprite& menuLayer) {
  // The condition holds the game by reference, so it sees storyCtrl as it stands when asked, not
  // as it is now.
  addSideButtons(game, menuLayer, kButtons, [&game] { return !game.storyCtrl; });
}

}  // namespace varnel::field
