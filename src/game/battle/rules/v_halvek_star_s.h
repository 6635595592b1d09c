#pragma once

#include <vector>

#include "game/battle/rules/battlefield.h"

namespace varnel {

/// Movement ranges and routes on the battle map.
class VHalvekStarS : public VStarQuery {
 public:
  using VStarQuery::VStarQuery;

  /// The tiles that the unit can move to, in the order in which a depth-first flood finds them: its own comes first.
  Route makePath(const Combatant& unit, const Battlefield& field);

  /// The fewest steps over the tiles of `range` and, given `arms`, over any terrain that those can cross. Units are no
  /// obstacle.
  Route path(VCoordinate from, VCoordinate to, const Route& range, const ArmsEntry* arms = nullptr);

 private:
  /// What a tile costs beyond its terrain.
  struct Mark {
    int cost = 0;
    /// A unit may enter the tile, but goes no farther.
    bool zoneOfControl = false;
  };

  void markObstacles(const Combatant& unit, const Battlefield& field);
  void setPathAll(VCoordinate tile, int cost);
  Mark& mark(VCoordinate tile) { return marks_[tile.y * width() + tile.x]; }
  Route flood(VCoordinate start, int points, const ArmsEntry& arms);

  std::vector<Mark> marks_;
};

}  // namespace varnel
