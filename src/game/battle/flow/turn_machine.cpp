/*
 * Decides what follows a finished action: a trigger's hook, the end of the battle, the next
 * computer unit or the next phase. Phases run own, friendly, enemy, and the friendly one is
 * skipped when none of its units is left to act. Calls made while a banner or an action plays, or
 * after the end, do nothing.
 */
#include <algorithm>

#include "game/battle/flow/computer_turn.h"
#include "game/battle/flow/phase_start.h"
#include "game/battle/flow/v_halvek_smap_method.h"
#include "game/battle/flow/v_halvek_smap_script.h"
#include "game/battle/input/v_halvek_smap_menu.h"
#include "script/commands/script_function.h"

namespace varnel {
namespace {

/// Hidden units count: they may be reinforcements that are yet to come.
bool isBeaten(const UnitList& side) {
  return std::ranges::none_of(side, [](const UnitPtr& unit) { return unit->member->troops > 0; });
}

UnitPtr nextToAct(const UnitList& side) {
  const auto found = std::ranges::find_if_not(side, &VHalvekCharacterS::isDone);
  return found == side.end() ? nullptr : *found;
}

void openPhaseAfter(VHalvekSMap& battle, Belong side) {
  if (side == BELONG_ENEMY) {
    // The round grows only after the enemy phase, so all sides share one number.
    battle.roundCount = toInteger(battle.roundCount + 1.0);
    openPhase(battle, BELONG_SELF);
    return;
  }
  // Stored and not just tested, because `sideBefore` needs it when the enemy phase starts.
  if (side == BELONG_SELF) battle.friendIsNull = !nextToAct(battle.friendlist);
  openPhase(battle, side == BELONG_SELF && !battle.friendIsNull ? BELONG_FRIEND : BELONG_ENEMY);
}

bool isBusy(const VHalvekSMap& battle) { return battle.hasEnded() || battle.roundCtrl || battle.actionPlays(); }

}  // namespace

void VHalvekSMapMethod::checkCharacterSOver(VHalvekSMap& battle, Belong side) {
  const auto keepAlive = shared(battle);
  if (isBusy(battle)) return;
  if (battle.belong_mode == VHalvekSMap::kNotBegun) {
    // The very first call only begins the own phase; triggers are not checked in it.
    battle.belong_mode = BELONG_SELF;
  } else if (VHalvekSMapScript::loopListCheck(battle)) {
    return;
  }
  if (side != BELONG_SELF && side != BELONG_FRIEND && side != BELONG_ENEMY) return;

  // Only the acting side's opponents are tested. An empty list counts as beaten, too.
  if (isBeaten(side == BELONG_ENEMY ? battle.ourlist : battle.enemylist)) {
    ScriptFunction::call(battle.game.script, side == BELONG_ENEMY ? "Call.lose();" : "Call.win();");
    return;
  }

  const UnitPtr next = nextToAct(battle.side(side));
  if (!next) {
    openPhaseAfter(battle, side);
  } else if (side != BELONG_SELF) {
    // If an own unit can still act, nothing is done here, and the battle waits for the player.
    battle.sMenu->abandonChoice();
    battle.belong_mode = side;
    ai(battle, next);
  }
}

void VHalvekSMapMethod::endOwnPhase(VHalvekSMap& battle) {
  if (isBusy(battle) || battle.belong_mode == BELONG_FRIEND || battle.belong_mode == BELONG_ENEMY) return;
  battle.sMenu->abandonChoice();
  for (const UnitPtr& unit : battle.ourlist) {
    if (!unit->visible || unit->action_mode == ActionMode::MODE_STOP) continue;
    unit->stop();
    unit->finishAction();
  }
  checkCharacterSOver(battle, BELONG_SELF);
}

}  // namespace varnel
