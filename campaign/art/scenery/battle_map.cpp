/*
 * Turns a terrain grid into a finished map picture, 48 units to a tile. The ground comes first,
 * from soils blended between tile centres; then one pass over the tiles lays floors and a second
 * raises what stands on them. Rows run from top to bottom, so nearer things overlap those behind.
 * A short-lived painter handles one tile in one pass, looking at neighbours to join walls, bridges
 * and paving, and draws its chance from the tile's position, so the same grid gives the same map.
 */
#include <utility>

#include "art/motifs/motifs.h"
#include "art/scenery/buildings.h"
#include "art/scenery/ground.h"
#include "art/scenery/nature.h"
#include "art/scenery/pictures.h"
#include "art/scenery/texture.h"

namespace varnel::art {
namespace {

constexpr int kTileSize = 48;
constexpr double kHalfTile = kTileSize / 2.0;

Soil soilOf(Terrain terrain) {
  switch (terrain) {
    case Terrain::Road:
    case Terrain::Yard: return {.road = 1};
    case Terrain::Fort:
    case Terrain::House: return {.road = 1.25};
    case Terrain::Wall:
    case Terrain::Palisade: return {.road = 0.45};
    case Terrain::Forest: return {.shade = 1};
    case Terrain::Hill: return {.rock = 0.45};
    case Terrain::Cliff: return {.rock = 1};
    case Terrain::Marsh: return {.water = 0.48, .marsh = 1};
    // A bridge has as much water as open water has, so the river does not thin out beneath the
    // deck.
    case Terrain::Bridge: return {.water = 1, .road = 1};
    case Terrain::Water: return {.water = 1};
    case Terrain::Plain: break;
  }
  return {};
}

/// Each tile has its own soil at its centre, and blends into its neighbours from there.
Soil soilAt(const TerrainGrid& grid, Point point) {
  // Taking off half a tile puts tile centres on whole numbers: x = 24 becomes 0, purely the first
  // tile, and x = 48 becomes 0.5, half of each neighbour.
  const Point place = point * (1.0 / kTileSize) - Point{0.5, 0.5};
  // Rounding must go down, not towards zero: x = 12 gives -0.25, so column -1 with a weight of
  // 0.75 for column 0. The outer half tile thus asks the grid for cells just beyond its edge.
  const int column = static_cast<int>(std::floor(place.x));
  const int row = static_cast<int>(std::floor(place.y));
  const auto along = [&](int y) {
    return mix(soilOf(grid.at(column, y)), soilOf(grid.at(column + 1, y)), place.x - column);
  };
  return mix(along(row), along(row + 1), place.y - row);
}

/// Paints what lies and stands on one tile. The tile has its own chance, so changing a grid changes nothing far away.
class TilePainter {
 public:
  // The seed differs for each tile as long as a map has at most 1000 columns. Both passes start
  // from the same seed, but the floor pass draws no random numbers.
  TilePainter(Canvas& canvas, const TerrainGrid& grid, int column, int row)
      : canvas_(canvas),
        grid_(grid),
        column_(column),
        row_(row),
        centre_{column * kTileSize + kHalfTile, row * kTileSize + kHalfTile},
        random_(static_cast<std::uint32_t>(row * 1000 + column)) {}

  void paintFloor() {
    // A fort with yard on both sides is paved too, so the flagstones run on through it.
    if (is(Terrain::Yard) || (is(Terrain::Fort) && is(Terrain::Yard, -1, 0) && is(Terrain::Yard, 1, 0))) yard();
    if (is(Terrain::Bridge)) bridge();
  }

  void paintUpright() {
    switch (grid_.at(column_, row_)) {
      case Terrain::Plain: return meadow();
      case Terrain::Forest: return forest();
      case Terrain::Hill: return hills();
      case Terrain::Cliff: return cliff();
      case Terrain::Fort: return fort();
      case Terrain::House: return house();
      case Terrain::Marsh: return reeds();
      case Terrain::Wall: return wall();
      case Terrain::Palisade: return palisade();
      default: return;
    }
  }

 private:
  // A place outside the grid matches no terrain, so runs of yard, wall or bridge end at the map's
  // edge.
  bool is(Terrain terrain, int right = 0, int down = 0) const {
    return grid_.contains(column_ + right, row_ + down) && grid_.at(column_ + right, row_ + down) == terrain;
  }

  // Each call advances the tile's random sequence, so adding or moving one changes what the tile
  // draws afterwards.
  Point near(Point offset) { return centre_ + offset + random_.within({-3, -3}, {3, 3}); }

  /// Flagstones, with a kerb where they end.
  void yard() {
    const Point reach{kHalfTile, kHalfTile};
    pave(canvas_, centre_ - reach, centre_ + reach, 12, rgb(0xbcb4a0));
    for (const auto& [right, down] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
      if (is(Terrain::Yard, right, down) || is(Terrain::Fort, right, down)) continue;
      const Point middle = centre_ + Point{right * kHalfTile, down * kHalfTile};
      // Swapping the two steps turns the kerb along the edge: for the right neighbour, `middle`
      // lies on the right edge and `along` points straight down.
      const Point along{down * kHalfTile, right * kHalfTile};
      inkedLine(canvas_, line(middle - along, middle + along), lighter(kStone, 0.4), 3, 0.6);
    }
  }

  /// The first tile of a bridge lays the whole of it.
  void bridge() {
    // Water to the left or right means that the bridge crosses it up and down the map.
    const bool upright = is(Terrain::Water, -1, 0) || is(Terrain::Water, 1, 0);
    const int right = upright ? 0 : 1;
    const int down = upright ? 1 : 0;
    if (is(Terrain::Bridge, -right, -down)) return;
    int tiles = 1;
    while (is(Terrain::Bridge, right * tiles, down * tiles)) ++tiles;
    constexpr double kLanding = 12;
    const Placed placed(canvas_, centre_, 1, upright ? 90 : 0);
    // The deck starts 12 before the first tile and ends 12 after the last, so it rests on both
    // banks: three tiles make 3 * 48 + 24 = 168.
    drawDeck(canvas_, {-kHalfTile - kLanding, 2}, tiles * kTileSize + 2 * kLanding, 34);
  }

  void meadow() {
    if (!random_.chance(0.08)) return;
    const Point at = near({10, 12});
    drawRock(canvas_, at, 4.5, random_.below(100), lighter(kStone));
  }

  void forest() {
    // Trees may rise over the tile behind only where that is forest too.
    const double back = is(Terrain::Forest, 0, -1) ? -4 : 7;
    for (const Point offset : {Point{-12, back}, Point{13, back + 3}, Point{-1, 21}}) {
      const Point foot = near(offset);
      const double height = random_.between(31, 38);
      // The noise is the same for the tile's three trees and the random part sets them apart: 0.1
      // and 0.4 make 0.5, a golden tree.
      const double kind = noise(centre_, 130) + random_.between(-0.5, 0.5);
      if (kind < -0.2) {
        drawPine(canvas_, foot, height + 3, random_);
      } else {
        drawTree(canvas_, foot, height, kind < 0.45 ? kLeafGreen : kind < 0.75 ? kLeafGold : kLeafRed, random_);
      }
    }
  }

  void hills() {
    const double side = random_.chance(0.5) ? 1 : -1;
    drawHill(canvas_, near({8 * side, 2}), 42, random_);
    drawHill(canvas_, near({-3 * side, 18}), 52, random_);
  }

  void cliff() {
    // A peak may rise over the tile behind only where nobody can stand there.
    const double peak = is(Terrain::Cliff, 0, -1) ? random_.between(50, 84) : 40;
    drawCrag(canvas_, near({0, 8}), 34 + peak * 0.4, peak, random_);
    for (const double x : {-11, 12}) {
      // The foot is fetched in its own statement because C++ leaves the order of arguments open;
      // two draws in one call could swap between compilers.
      const Point foot = near({x, 20});
      drawCrag(canvas_, foot, 30, random_.between(22, 42), random_);
    }
    if (random_.chance(0.25)) drawPine(canvas_, near({0, 20}), 26, random_);
  }

  void fort() {
    drawPalisade(canvas_, centre_ + Point{-21, 0}, centre_ + Point{21, 0}, 16);
    drawBanner(canvas_, centre_ + Point{14, 10}, kOchre, random_.between(0, 1));
    drawTent(canvas_, centre_ + Point{-1, 20}, 44, kJade);
  }

  void house() {
    const bool thatched = (column_ + row_) % 2 == 1;
    drawHouse(
        canvas_, centre_ + Point{0, 19},
        {.width = 34, .wallHeight = 18, .roofHeight = 19, .roof = thatched ? kStraw : kSlate, .thatched = thatched});
  }

  void reeds() {
    for (const Point offset :
         {Point{-13, -6}, Point{8, -8}, Point{-2, 6}, Point{15, 12}, Point{-13, 18}, Point{4, 21}}) {
      const Point foot = near(offset);
      canvas_.fill(ellipse(foot, 6, 2), withAlpha(darker(kJade, 0.5), 0.35));
      drawReeds(canvas_, foot, random_.between(16, 23), random_);
    }
  }

  /// A wall that ends at a gate carries a tower.
  void wall() {
    // The face of 31 and the walk of 15.5 above it take up 46.5 of the tile's 48.
    drawRampart(canvas_, centre_ + Point{0, kHalfTile - 1}, kTileSize, 31);
    if (!is(Terrain::Yard, -1, 0) && !is(Terrain::Yard, 1, 0)) return;
    canvas_.stroke(rectangle(centre_.x - kHalfTile, centre_.y - 23, kTileSize, 46), kInk);
    drawHouse(canvas_, centre_ + Point{0, -6}, {.width = 38, .wallHeight = 20, .roofHeight = 18, .timber = kVermilion});
  }

  void palisade() {
    constexpr double kHeight = 25;
    const Point foot = centre_ + Point{0, 14};
    const bool above = is(Terrain::Palisade, 0, -1);
    const bool below = is(Terrain::Palisade, 0, 1);
    const bool left = is(Terrain::Palisade, -1, 0);
    const bool right = is(Terrain::Palisade, 1, 0);
    const bool upright = above || below;
    // A run that goes down the map is built as a zigzag, or each stake would hide the one behind.
    for (double y = above ? -42 : -18; upright && y < 0; y += 24) {
      // With a palisade above, y takes -42 and -18, so the zigzag runs from 28 above the centre to
      // 20 below it, where the next tile's run begins (48 - 28 = 20). Without one, only -18 is
      // used.
      drawPalisade(canvas_, foot + Point{-11, y}, foot + Point{11, y + 12}, kHeight);
      drawPalisade(canvas_, foot + Point{11, y + 12}, foot + Point{-11, y + 24}, kHeight);
    }
    if (upright && !left && !right) return;
    // In an upright run an arm reaches out only towards a neighbour, so a corner stops at the
    // middle. A tile with no palisade above or below gets both arms.
    drawPalisade(canvas_, foot - Point{left || !upright ? 21.0 : 0, 0}, foot + Point{right || !upright ? 21.0 : 0, 0},
                 kHeight);
  }

  Canvas& canvas_;
  const TerrainGrid& grid_;
  int column_;
  int row_;
  Point centre_;
  Random random_;
};

}  // namespace

Canvas paintBattleMap(const TerrainGrid& grid) {
  Canvas canvas(grid.columns() * kTileSize, grid.rows() * kTileSize);
  paintGround(canvas, [&](Point point) { return soilAt(grid, point); });
  // The whole floor pass must end before anything upright is drawn, since a bridge laid from its
  // first tile reaches across later ones and would cover what stands there.
  for (const auto layer : {&TilePainter::paintFloor, &TilePainter::paintUpright}) {
    for (int row = 0; row < grid.rows(); ++row) {
      for (int column = 0; column < grid.columns(); ++column) (TilePainter(canvas, grid, column, row).*layer)();
    }
  }
  addGrain(canvas);
  return canvas;
}

}  // namespace varnel::art
