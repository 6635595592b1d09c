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

/// The distance between the nodes of a field map, in pixels.
constexpr int kNodeSpacing = 24;
/// A field map is the screen, which it never scrolls, with a node every `kNodeSpacing` pixels from the top left corner
/// up to both edges.
constexpr int kFieldMapWidth = 800;
constexpr int kFieldMapHeight = 480;
constexpr GridSize kFieldGrid{kFieldMapWidth / kNodeSpacing + 1, kFieldMapHeight / kNodeSpacing + 1};

/// The side of a battle tile in pixels. A battle map has a cell for each tile.
constexpr int kTileSize = 48;

/// Whether a grid of that size makes a field map of the picture.
bool isFieldGrid(GridSize grid, int pictureWidth, int pictureHeight);

/// The tiles of a battle map of the picture; none when its sides are not whole tiles.
std::optional<GridSize> battleGridOf(int pictureWidth, int pictureHeight);

}  // namespace varnel
