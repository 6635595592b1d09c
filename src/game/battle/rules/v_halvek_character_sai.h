#pragma once

#include <cstddef>
#include <optional>

#include "game/battle/rules/v_halvek_star_s.h"

namespace varnel {

/// What a computer unit does with its action.
struct Decision {
  /// Where it walks first, over the tiles of `range`.
  VCoordinate tile;
  VStarQuery::Route range;
  /// Whom it then acts on, as a position in the battlefield's units. A march has no target.
  std::optional<std::size_t> target;
  /// Without one, it attacks.
  std::optional<StrategyEntry> strategy;
};

/// The computer opponent, which also commands the friendly side.
struct VHalvekCharacterSAI {
  /// In this order of preference: heal, cure, cast on an opponent, finish one off, attack from a safe tile, attack,
  /// march. `actor` is a position in the battlefield's units.
  static std::optional<Decision> getAttTarget(std::size_t actor, const Battlefield& field, VHalvekStarS& star,
                                              const Draw& draw);

  /// Whether the unit can strike the tile from where it stands.
  static bool atAttackRect(const Combatant& unit, VCoordinate tile);
};

}  // namespace varnel
