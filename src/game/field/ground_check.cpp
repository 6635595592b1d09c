/*
 * Puts into words why a walker cannot stand on a node, or can never get there, and answers nullopt
 * if it finds no reason. Both functions run their tests in order, and the first that fails gives
 * the text. The map's bounds are tested before the node's code, since only a node in the grid has
 * one.
 */
#include "game/field/ground_check.h"

#include <fmt/format.h>

namespace varnel {
namespace {

std::string outside(const VHalvekStarR& finder) {
  return fmt::format("outside the map, whose nodes run from (0,0) to ({},{})", finder.width() - 1, finder.height() - 1);
}

std::string blocked(VHalvekStarR& finder, VCoordinate node) {
  return fmt::format("blocked: the map's grid holds {} there", finder.code(node));
}

}  // namespace

std::optional<std::string> placementFault(VHalvekStarR& finder, VCoordinate node) {
  if (!finder.contains(node)) return fmt::format("node ({}) lies {}", node.toString(), outside(finder));
  if (!finder.isOpen(node)) return fmt::format("node ({}) is {}", node.toString(), blocked(finder, node));
  return std::nullopt;
}

std::optional<std::string> unreachableFault(VHalvekStarR& finder, std::optional<VCoordinate> start, VCoordinate node) {
  // A walker that starts there needs no step, so even a blocked node passes.
  if (start == node) return std::nullopt;
  const std::string never = fmt::format("its walker can never stand on node ({})", node.toString());
  if (!finder.contains(node)) return fmt::format("{}, which lies {}", never, outside(finder));
  if (!finder.isOpen(node)) return fmt::format("{}, which is {}", never, blocked(finder, node));
  if (!start) return never + ": the walker stands off the map's nodes, and never moves";
  if (!finder.contains(*start))
    return fmt::format("{}: from node ({}), outside the map, no walk leads anywhere", never, start->toString());
  // A diagonal step changes column and row by one each, so the lowest bit of their sum never
  // changes. From (2,3) to (4,4), 6 ^ 7 is 1, so no route exists and the search is spared.
  if (((start->x ^ node.x) ^ (start->y ^ node.y)) & 1) {
    return fmt::format(
        "{}: it starts on node ({}) and steps diagonally, so the column and the row of every node that it stands on "
        "add up to an {} number",
        never, start->toString(), ((start->x ^ start->y) & 1) != 0 ? "odd" : "even");
  }
  if (finder.path(*start, node).empty())
    return fmt::format("{}: no walk over open nodes leads there from node ({}), where it starts", never,
                       start->toString());
  return std::nullopt;
}

}  // namespace varnel
