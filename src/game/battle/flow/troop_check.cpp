/*
 * Lets fallen units die one at a time. A scan stops at the first visible unit without troops and
 * leaves a function in the battle that resumes the work after the death. When a scan finds nobody,
 * the turn machine takes over.
 */
#include "game/battle/flow/troop_check.h"

#include "game/battle/flow/v_halvek_smap_method.h"
#include "game/battle/flow/v_halvek_smap_script.h"

namespace varnel {
namespace {

void checkTriggersThenTroops(VHalvekSMap& battle) {
  if (!VHalvekSMapScript::loopListCheck(battle)) troopsCheck(battle);
}

void letFall(VHalvekSMap& battle, VHalvekCharacterS& unit) {
  // A death hook lets its own unit die when it ends, which may be before the check returns.
  battle.checkFunction = weakly(battle, troopsCheck);
  if (VHalvekSMapScript::loopListCheck(battle, TriggerFilter::CheckHpOnly)) return;
  // No hook has stepped in, so after this death all triggers are checked before the next scan.
  battle.checkFunction = weakly(battle, checkTriggersThenTroops);
  toDie(unit);
}

void dieOver(VHalvekCharacterS& unit) {
  const auto battle = unit.battle();
  if (!battle) return;
  // The scan skips hidden units, so hiding this one first keeps it from falling again. It must
  // also be out of action, or the turn machine would take the battle for busy.
  unit.visible = false;
  unit.inAction = false;
  // A copy, since what follows may set another.
  const std::function<void()> next = battle->checkFunction;
  if (next) {
    next();
  } else {
    troopsCheck(*battle);
  }
}

}  // namespace

void troopsCheck(VHalvekSMap& battle) {
  for (const Belong side : {BELONG_ENEMY, BELONG_SELF, BELONG_FRIEND}) {
    for (const UnitPtr& unit : battle.side(side)) {
      if (!unit->visible) continue;
      if (unit->member->troops <= 0) {
        letFall(battle, *unit);
        return;
      }
      if (unit->member->troops < unit->member->pantTroops()) unit->setAction(UnitPose::PANT);
    }
  }
  VHalvekSMapMethod::checkCharacterSOver(battle, battle.belong_mode);
}

void toDie(VHalvekCharacterS& unit) {
  if (!unit.visible) {
    dieOver(unit);
    return;
  }
  unit.game.sound.play("Se16");
  unit.inAction = true;
  unit.selectPose(UnitPose::DIE);
  unit.afterPose([&unit] { dieOver(unit); });
}

}  // namespace varnel
