/*
 * Leads the battle from one side's phase into the next. Opening a phase sets the side and raises a
 * banner, which is then ticked until it has grown; only after that are the units of both sides
 * prepared and the first action started.
 */
#include "game/battle/flow/phase_start.h"

#include <algorithm>

#include "game/battle/flow/computer_turn.h"
#include "game/battle/flow/v_halvek_smap_method.h"
#include "game/battle/input/v_halvek_smap_menu.h"
#include "game/battle/units/upkeep.h"
#include "game/battle/view/v_halvek_round.h"
#include "game/battle/view/v_halvek_smap_draw.h"

namespace varnel {
namespace {

Belong sideBefore(const VHalvekSMap& battle) {
  if (battle.belong_mode == BELONG_FRIEND) return BELONG_SELF;
  // The friendly phase is left out when `friendIsNull` is set, so the enemy then follows directly
  // on the own side.
  if (battle.belong_mode == BELONG_ENEMY) return battle.friendIsNull ? BELONG_SELF : BELONG_FRIEND;
  return BELONG_ENEMY;
}

void makeReady(VHalvekCharacterS& unit) {
  unit.action_mode = ActionMode::MODE_NONE;
  unit.setAction(unit.isExhausted() ? UnitPose::PANT : UnitPose::MOVE_DOWN + unit.direction);
  unit.mode = VAnimation::POSITIVE;
}

void changeWeather(VHalvekSMap& battle) {
  const std::optional<int> drawn = drawWeather(battle.weather, battle.game.global.host.random());
  if (!drawn || *drawn == battle.weatherIndex) return;
  battle.renderer->weatherObjectClear();
  battle.weatherIndex = *drawn;
}

void startPhase(VHalvekSMap& battle) {
  const Belong side = battle.belong_mode;
  for (const UnitPtr& unit : battle.side(sideBefore(battle))) {
    if (unit->isFighting()) makeReady(*unit);
  }
  const UnitList& units = battle.side(side);
  for (const UnitPtr& unit : units) {
    if (unit->isFighting()) resume(battle, *unit);
  }

  if (side == BELONG_SELF) {
    changeWeather(battle);
  } else if (const auto first = std::ranges::find_if(units, &VHalvekCharacterS::isFighting); first != units.end()) {
    ai(battle, *first);
  } else {
    // With nobody to act, no finished action would call the turn machine, so it is called here.
    VHalvekSMapMethod::checkCharacterSOver(battle, side);
  }
}

}  // namespace

void openPhase(VHalvekSMap& battle, Belong side) {
  battle.sMenu->abandonChoice();
  battle.belong_mode = side;
  battle.roundCtrl = battle.add<VHalvekRound>(side, battle.roundCount);
}

void roundShow(VHalvekSMap& battle) {
  VHalvekObject& game = battle.game;
  // Triggers are not checked while this is set, so none fires before the phase has fully started.
  game.storyCtrl = true;
  if (battle.roundCtrl->grow()) return;

  battle.roundCtrl->removeFromParent();
  // Cleared before `startPhase`, because the turn machine does nothing while a banner is present.
  battle.roundCtrl = nullptr;
  startPhase(battle);
  game.storyCtrl = false;
}

}  // namespace varnel
