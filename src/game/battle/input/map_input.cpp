/*
 * Turns presses and releases on the battle view into scrolling and taps. A press starts a hold,
 * each moveView() pushes the camera while it lasts, and a release goes to VHalvekSMapClick with
 * word of whether the view has scrolled since the press.
 */
#include "game/battle/input/map_input.h"

#include <algorithm>

#include "game/battle/input/v_halvek_smap_click.h"
#include "game/battle/input/v_halvek_smap_menu.h"

namespace varnel {

void MapInput::start() {
  battle_.addEventListener(Event::POINTER_DOWN, [this] { onDown(); });
  battle_.addEventListener(Event::POINTER_UP, [this](const Event& event) { onUp(event); });
  // Kept as a member so that stop() can take the very same listener off the stage.
  endHold_ = weakly(battle_, [this](VHalvekSMap&) { mouseIsDown_ = false; });
  battle_.game.global.stage.addEventListener(Event::POINTER_UP, *endHold_);
}

void MapInput::stop() {
  if (endHold_) battle_.game.global.stage.removeEventListener(Event::POINTER_UP, *endHold_);
}

void MapInput::moveView() {
  Camera& camera = battle_.camera;
  if (mouseIsDown_) camera.pushEdges(battle_.game.global.stage.pointerIn(battle_));
  if (camera.scroll()) mapIsMove_ = true;
  battle_.sMenu->travel(camera.walk());
}

void MapInput::onDown() {
  // With a menu open a press does not scroll the map, but it still clears the mark of an earlier
  // scroll.
  if (!battle_.sMenu->isOpen()) mouseIsDown_ = true;
  mapIsMove_ = false;
}

bool MapInput::takesTaps() const {
  return !battle_.game.storyCtrl && !battle_.roundCtrl && battle_.belong_mode == BELONG_SELF &&
         std::ranges::none_of(battle_.units(), &VHalvekCharacterS::isAwaited);
}

void MapInput::onUp(const Event& event) {
  const bool onButton = dynamic_cast<const VButton*>(event.target) != nullptr;
  if (!onButton && takesTaps())
    VHalvekSMapClick::onUp(battle_, battle_.game.global.stage.pointerIn(battle_), mapIsMove_);
}

}  // namespace varnel
