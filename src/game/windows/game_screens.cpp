/*
 * Turns requests from the maps into windows, handing openWindow() the method that fills each one
 * along with its arguments. Requests that need a battle, a party member or a current unit check
 * for it first.
 */
#include "game/windows/game_screens.h"

#include "game/windows/archive_window.h"
#include "game/windows/condition_window.h"
#include "game/windows/equipment_window.h"
#include "game/windows/terrain_window.h"
#include "game/windows/v_halvek_character_profile.h"

namespace varnel {
namespace {

constexpr int kRefusalTicks = 30;

}  // namespace

void GameScreens::showAbout() { openWindow(game_, &VHalvekWindow::libExplanation); }

void GameScreens::showExplanation() { openWindow(game_, &VHalvekWindow::libGameExplanation); }

void GameScreens::showLuggage() { openWindow(game_, &VHalvekWindow::luggage); }

void GameScreens::showEquipment() { openWindow(game_, &VHalvekWindwoEquipment::show); }

void GameScreens::showArchive() { openWindow(game_, &VHalvekWindwoArchive::show, ""); }

void GameScreens::showPartyProfile() {
  // Position 0 of the party is made current before the window opens, and nothing opens if that
  // fails.
  if (VHalvekCharacterProfile::makeCurrent(game_, 0)) openWindow(game_, &VHalvekCharacterProfile::show, true);
}

void GameScreens::showUnitProfile() {
  if (game_.charaSNow) openWindow(game_, &VHalvekCharacterProfile::show, false);
}

void GameScreens::showCondition() {
  // The locked pointer keeps the battle alive while show() reads from it.
  if (const auto battle = game_.sMap.lock()) openWindow(game_, &VHalvekWindwoCondition::show, *battle, true);
}

void GameScreens::showTerrain(Point tap) {
  if (const auto battle = game_.sMap.lock())
    openWindow(game_, &VHalvekWindwoTerrain::show, *battle, VCoordinate::of(tap));
}

void GameScreens::showRefusal(std::string_view text) {
  // With 30 ticks given, setMsg() adds no tap listener: the message goes by itself, and the script
  // then resumes.
  openWindow(game_, &VHalvekWindow::setMsg, text, true, kRefusalTicks);
}

void GameScreens::drawDuel() {
  if (const auto window = findDuelWindow(game_)) window->windowSingled()->draw();
}

}  // namespace varnel
