#pragma once

#include "game/battle/flow/v_halvek_smap.h"

namespace varnel {

using BattleOperations = OperationsOn<VHalvekSMap>;

/// Runs a command on the running battle. An unknown operation halts; without a battle the command is reported, and the
/// script goes on.
inline Flow runOnBattle(const BattleOperations& operations, VHalvekObject& game, const Statement& statement) {
  const auto* operation = operations.find(statement);
  if (!operation) return game.halt(statement, "no such operation");
  const ArgumentsCheck check(game.script, statement, operation->arguments);
  const auto battle = game.sMap.lock();
  if (!battle || !battle->isOpen()) return game.script.skip(statement, "no battle is running");
  return operation->handler(*battle, statement);
}

/// These two serve the battle script's initialization as well.
Flow setWeather(VHalvekSMap& battle, const Statement& statement);
Flow maxRound(VHalvekSMap& battle, const Statement& statement);

}  // namespace varnel
