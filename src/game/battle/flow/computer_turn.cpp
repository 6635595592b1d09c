/*
 * Plays one action of a computer-led unit in two halves. The first takes a decision, leaves the
 * target with the unit and the route and strategy with the battle, and starts the walk. The second
 * runs on arrival, reads them back, and casts, strikes or rests. A unit that does nothing ends
 * through one shared path, which hands its side back to the turn machine.
 */
#include "game/battle/flow/computer_turn.h"

#include <algorithm>
#include <utility>

#include "game/battle/flow/v_halvek_smap_method.h"
#include "game/battle/rules/v_halvek_character_sai.h"

namespace varnel {
namespace {

void toActionEnd(VHalvekSMap& battle, VHalvekCharacterS& unit, UnitPose pose) {
  unit.setAction(pose);
  unit.action_mode = ActionMode::MODE_STOP;
  unit.finishAction();
  VHalvekSMapMethod::checkCharacterSOver(battle, unit.belong);
}

std::optional<Decision> decide(VHalvekSMap& battle, const UnitList& units, const UnitPtr& unit) {
  if (unit->statusArray[STATUS_CHAOS].active) return std::nullopt;
  // The AI is given the actor as a position and answers with its target as one, so `units` must
  // keep the order in which `battlefield()` lists its combatants. Both come from `battle.units()`.
  const auto actor = static_cast<std::size_t>(std::ranges::find(units, unit) - units.begin());
  return VHalvekCharacterSAI::getAttTarget(actor, battle.battlefield(), *battle.sStarQuery, unit->dice());
}

}  // namespace

void ai(VHalvekSMap& battle, const UnitPtr& unit) {
  battle.setDetails(unit->member->name + "行动");
  battle.game.charaSNow = unit;
  battle.camera.centreOn(unit->xy(), true);

  const UnitList units = battle.units();
  std::optional<Decision> decision = decide(battle, units, unit);
  if (!decision) {
    toActionEnd(battle, *unit, UnitPose::DOWN + unit->direction);
    return;
  }

  // Without a target the pointer is empty, which `actOnArrival` reads as a walk with no strike at
  // its end.
  unit->targetCharacter = decision->target ? units[*decision->target] : nullptr;
  unit->aiForStrategy = decision->strategy.has_value();
  if (!unit->aiForStrategy) unit->attack.setAttackNumber();
  battle.aim = {.roadList = std::move(decision->range), .strategy = std::move(decision->strategy)};
  battle.moveToCoordinate(decision->tile);
}

void actOnArrival(VHalvekSMap& battle, VHalvekCharacterS& unit) {
  if (unit.targetCharacter.expired()) {
    toActionEnd(battle, unit, unit.isExhausted() ? UnitPose::PANT : UnitPose::DOWN + unit.direction);
  } else if (std::exchange(unit.aiForStrategy, false)) {
    unit.cast.strategyAttackCalculate();
  } else {
    unit.attack.attackCalculate();
  }
}

}  // namespace varnel
