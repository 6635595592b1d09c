/*
 * Loads a battle grid from text and answers lookups by tile; the constructor lets no empty, ragged
 * or unknown grid through, and the lookups rely on that.
 */
#include "art/scenery/terrain_grid.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace varnel::art {
namespace {

// Code 12 has no name, so water needs its own test beside the unbroken range 0 to 11.
bool isKnown(Terrain terrain) {
  return (terrain >= Terrain::Plain && terrain <= Terrain::Palisade) || terrain == Terrain::Water;
}

}  // namespace

TerrainGrid::TerrainGrid(const std::filesystem::path& file) {
  const auto fail = [&](const char* reason) {
    // The row under test is not stored yet, so rows count from 0, blank lines left out.
    throw std::runtime_error(fmt::format("{}: row {}: {}", file.string(), rows_.size(), reason));
  };
  std::ifstream input(file);
  for (std::string text; std::getline(input >> std::ws, text);) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream cells(text);
    std::vector<Terrain> row;
    for (int code = 0; cells >> code;) row.push_back(static_cast<Terrain>(code));
    if (row.empty() || !cells.eof() || !std::ranges::all_of(row, isKnown)) fail("a cell is not a known terrain code");
    if (!rows_.empty() && row.size() != rows_.front().size()) fail("not as long as the first row");
    rows_.push_back(std::move(row));
  }
  if (rows_.empty()) fail("the grid is missing or empty");
}

Terrain TerrainGrid::at(int column, int row) const {
  // Clamping needs at least one row and column. A column of -1 reads column 0.
  return rows_[std::clamp(row, 0, rows() - 1)][std::clamp(column, 0, columns() - 1)];
}

}  // namespace varnel::art
