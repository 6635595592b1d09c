#pragma once

#include <optional>
#include <string>

#include "game/field/v_halvek_star_r.h"

namespace varnel {

/// Why a walker placed on the node cannot stand there, if it cannot: the node lies outside the grid, or is blocked.
std::optional<std::string> placementFault(VHalvekStarR& finder, VCoordinate node);

/// Why a walker that starts on `start` can never stop on `node`, if it never can. Every walk that a tap, a wander or
/// the script asks for goes in diagonal steps over open nodes, so a walker keeps to the nodes that it can reach from
/// where it starts. Without a start the walker stands off the nodes, and never moves.
std::optional<std::string> unreachableFault(VHalvekStarR& finder, std::optional<VCoordinate> start, VCoordinate node);

}  // namespace varnel
