#pragma once

#include <vector>

#include "game/battle/rules/status.h"
#include "game/battle/rules/tiles.h"
#include "game/state/v_halvek_object.h"

namespace varnel {

/// How far the computer lets a unit go. Any other number acts as `COMMAND_PASSIVE`.
enum Command : int {
  COMMAND_INITIATIVE = 0,     ///< Marches on the opponents.
  COMMAND_PASSIVE = 1,        ///< Moves only to strike or cast.
  COMMAND_STAND_DEFENSE = 2,  ///< Never moves.
};

/// The own and the friendly side fight together against the enemy.
constexpr bool areOpponents(Belong a, Belong b) { return (a == BELONG_ENEMY) != (b == BELONG_ENEMY); }

/// What the rules see of a unit, for the length of one computation.
struct Combatant {
  const VHalvekMember& member;
  const StatusArray& statusArray;
  Belong belong = BELONG_SELF;
  VCoordinate tile;
  Command command = COMMAND_INITIATIVE;
  bool visible = true;

  bool isFighting() const { return visible && member.troops != 0; }
};

/// A stage object, as far as it is in the way.
struct Obstacle {
  VCoordinate tile;
  int cost = 0;
};

/// What the rules see of a battle, for the length of one computation.
struct Battlefield {
  const Tables& tables;
  const CodeGrid& mapData;
  int weatherIndex = 0;
  /// Own, friendly, then enemy units, each side in its own order.
  std::vector<Combatant> units;
  std::vector<Obstacle> obstacles;
};

}  // namespace varnel
