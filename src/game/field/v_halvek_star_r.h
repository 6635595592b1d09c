#pragma once

#include "engine/search/v_star_query.h"

namespace varnel {

/// Routes across a field map, in diagonal steps over the nodes of code 0.
class VHalvekStarR : public VStarQuery {
 public:
  using VStarQuery::VStarQuery;

  /// Not always the shortest. The goal must be walkable; the start need not be.
  Route path(VCoordinate start, VCoordinate goal);
};

}  // namespace varnel
