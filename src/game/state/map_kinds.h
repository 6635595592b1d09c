#pragma once

#include <cstddef>
#include <optional>

#include "engine/search/v_star_query.h"

namespace varnel {

/// How many cells a map's grid has across, in its first row, and down.
struct GridSize {
  std::size_t columns = 0;
  std::size_t rows = 0;

  static GridSize of(const CodeGrid& grid) { return {grid.empty() ? 0 : grid.front().size(), grid.size()}; }
  auto operator<=>(const GridSize&) const = default;
};

/// A field map is the screen, which it never scrolls, with a node every 24 pixels from the top left corner up to both
/// edges.
constexpr int kFieldMapWidth = 800;
constexpr int kFieldMapHeight = 480;
constexpr GridSize kFieldGrid{34, 21};

/// A battle map has a cell for each tile.
constexpr int kBattleTileSize = 48;

/// Whether a grid of that size makes a field map of the picture.
bool isFieldGrid(GridSize grid, int pictureWidth, int pictureHeight);

/// The tiles of a battle map of the picture; none when its sides are not whole tiles.
std::optional<GridSize> battleGridOf(int pictureWidth, int pictureHeight);

}  // namespace varnel
