#pragma once

#include <filesystem>
#include <vector>

namespace varnel::art {

/// The codes of a battle's grid, as the game's terrain table numbers them.
enum class Terrain {
  Plain = 0,
  Road = 1,
  Forest = 2,
  Hill = 3,
  Cliff = 4,
  Fort = 5,
  Bridge = 6,
  House = 7,
  Marsh = 8,
  Wall = 9,
  Yard = 10,
  Palisade = 11,
  Water = 13,
};

class TerrainGrid {
 public:
  /// Reads rows of comma-separated codes. Throws unless they form a rectangle of known codes.
  explicit TerrainGrid(const std::filesystem::path& file);

  int columns() const { return static_cast<int>(rows_.front().size()); }
  int rows() const { return static_cast<int>(rows_.size()); }
  bool contains(int column, int row) const { return column >= 0 && column < columns() && row >= 0 && row < rows(); }
  /// Beyond the edge the nearest tile goes on.
  Terrain at(int column, int row) const;

 private:
  std::vector<std::vector<Terrain>> rows_;
};

}  // namespace varnel::art
