#pragma once

#include "engine/search/v_star_query.h"

namespace varnel {

/// Routes across a field map, in diagonal steps over the nodes of code 0.
class VHalvekStarR : public VStarQuery {
 public:
  using VStarQuery::VStarQuery;

  /// Not always the shortest. The goal must be walkable; the start need not be.
  Route path(VCoordinate start, VCoordinate goal);

  /// The code of a node in the grid.
  int code(VCoordinate cell) { return node(cell).value; }
  /// Whether a walk may pass or end on a node in the grid.
  bool isOpen(VCoordinate cell) { return code(cell) == 0; }
};

}  // namespace varnel
