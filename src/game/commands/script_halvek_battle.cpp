/*
 * Connects the script to the battle's turn flow: one operation builds a battle, the others hand
 * over to the check of a side's units or to a unit's death. Their handlers return Wait, so the
 * script stays put until something else resumes it.
 */
#include "game/commands/script_halvek_battle.h"

#include <utility>

#include "game/battle/flow/troop_check.h"
#include "game/battle/flow/v_halvek_smap_method.h"

namespace varnel {
namespace {

Flow start(VHalvekObject& game, const Statement& statement) {
  const auto battle = game.sMap.lock();
  if (!battle || !battle->isOpen()) return game.halt(statement, "no battle is running");
  VHalvekSMapMethod::checkCharacterSOver(*battle, static_cast<Belong>(statement.integer(0)));
  return Flow::Wait;
}

/// Every battle function ends in this, also one that has ended the battle, so a missing battle is no fault.
Flow actionOver(VHalvekObject& game, const Statement& /*statement*/) {
  const auto battle = game.sMap.lock();
  if (!battle || !battle->isOpen()) return Flow::Wait;
  // The slot is emptied before toDie runs, so a later actionOver does not repeat the same death
  // but goes on to check the side whose turn it is.
  if (const UnitPtr dying = std::exchange(battle->runSChara, nullptr)) {
    toDie(*dying);
  } else {
    VHalvekSMapMethod::checkCharacterSOver(*battle, battle->belong_mode);
  }
  return Flow::Wait;
}

}  // namespace

Flow ScriptHalvekBattle::build(VHalvekObject& game, const Statement& statement) {
  // Set ahead of the build, so that the flag already holds for this battle while its units are
  // being made.
  game.sMapFixLv = statement.integer(0) > 0;
  VHalvekSMap::build(game, statement);
  return Flow::Wait;
}

Flow ScriptHalvekBattle::analysis(VHalvekObject& game, const Statement& statement) {
  static const GameOperations operations{
      {"HalvekSAttack.start", start, {0, 1}},
      {"HalvekSMapCheck.actionOver", actionOver, {0}},
  };
  return operations.run(game, statement);
}

}  // namespace varnel
