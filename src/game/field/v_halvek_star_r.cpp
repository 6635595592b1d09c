/*
 * Hands the search of VStarQuery the four diagonal steps and the test for open nodes, after
 * setStart().
 */
#include "game/field/v_halvek_star_r.h"

namespace varnel {

VStarQuery::Route VHalvekStarR::path(VCoordinate start, VCoordinate goal) {
  static constexpr std::array<VCoordinate, 4> kDiagonals{{{-1, -1}, {1, 1}, {-1, 1}, {1, -1}}};
  setStart();
  return search(start, clampGoal(goal), kDiagonals, [](const Node& node) { return node.value == 0; });
}

}  // namespace varnel
