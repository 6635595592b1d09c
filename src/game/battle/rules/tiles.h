#pragma once

#include <string>

#include "engine/search/v_star_query.h"
#include "game/state/map_kinds.h"

namespace varnel {

/// The terrain codes that have rules of their own: two that heal, and one that is crossed by boat.
constexpr int kFortTerrain = 5;
constexpr int kVillageTerrain = 7;
constexpr int kWaterTerrain = 13;

/// Whether a tile lies in the rectangle from a top left to a bottom right corner, both included.
constexpr bool isWithin(VCoordinate tile, VCoordinate from, VCoordinate to) {
  return tile.x >= from.x && tile.x <= to.x && tile.y >= from.y && tile.y <= to.y;
}

/// The terrain code of a tile as the map file has it; empty outside the grid.
const std::string& terrainCode(const CodeGrid& grid, VCoordinate tile);

}  // namespace varnel
