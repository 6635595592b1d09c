#pragma once

#include <string>

#include "engine/search/v_star_query.h"

namespace varnel {

/// The side of a battle tile in pixels.
constexpr int kTileSize = 48;

/// The terrain code of a tile as the map file has it; empty outside the grid.
const std::string& terrainCode(const CodeGrid& grid, VCoordinate tile);

}  // namespace varnel
