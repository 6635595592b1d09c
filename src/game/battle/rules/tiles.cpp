/*
 * Looks up terrain codes, checking each row's own length; the static empty string keeps the
 * returned reference valid outside the grid.
 */
#include "game/battle/rules/tiles.h"

#include <iterator>

namespace varnel {

const std::string& terrainCode(const CodeGrid& grid, VCoordinate tile) {
  static const std::string outside;
  if (tile.y < 0 || tile.y >= std::ssize(grid)) return outside;
  const auto& row = grid[tile.y];
  return tile.x < 0 || tile.x >= std::ssize(row) ? outside : row[tile.x];
}

}  // namespace varnel
