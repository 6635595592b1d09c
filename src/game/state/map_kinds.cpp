/*
 * Tells from sizes alone whether a picture and grid fit a field map, and how many battle tiles a
 * picture holds.
 */
#include "game/state/map_kinds.h"

namespace varnel {

bool isFieldGrid(GridSize grid, int pictureWidth, int pictureHeight) {
  return pictureWidth == kFieldMapWidth && pictureHeight == kFieldMapHeight && grid == kFieldGrid;
}

std::optional<GridSize> battleGridOf(int pictureWidth, int pictureHeight) {
  // 960 x 480 gives 20 columns and 10 rows; 970 x 480 gives none.
  if (pictureWidth % kTileSize != 0 || pictureHeight % kTileSize != 0) return std::nullopt;
  return GridSize{static_cast<std::size_t>(pictureWidth / kTileSize),
                  static_cast<std::size_t>(pictureHeight / kTileSize)};
}

}  // namespace varnel
