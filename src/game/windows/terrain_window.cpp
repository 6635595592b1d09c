/*
 * Shows a copy of the tapped tile with its terrain's name above and four element signs below,
 * faint where the terrain does not list the element. The tap is used in two ways: rounded to a
 * tile's corner in the view it selects the pixels, and shifted by the camera it selects the map
 * tile.
 */
#include "game/windows/terrain_window.h"

#include <algorithm>
#include <array>

#include "game/battle/flow/v_halvek_smap.h"

namespace varnel {
namespace {

constexpr double kDimming = 0.1;
constexpr TextStyle kText = TextStyle::bold(15);

struct Element {
  std::string_view name;
  int strategyType;
  double x;  ///< From the tile's left edge.
};
constexpr std::array<Element, 4> kElements{{{"火", 1, -25}, {"风", 2, 0}, {"水", 3, 25}, {"地", 4, 50}}};
constexpr double kBarredAlpha = 0.2;

BitmapPtr copyOfCell(const VHalvekSMap& battle, VCoordinate corner) {
  BitmapPtr picture = BitmapData::solid(kTileSize, kTileSize, kBlack);
  // Without a view bitmap the picture stays black.
  if (const BitmapPtr& view = battle.map->bitmapData) {
    picture->copyPixels(*view, {corner.x, corner.y, kTileSize, kTileSize}, 0, 0);
  }
  return picture;
}

/// The panel reaches one tile beyond the picture on every side, and has to stay in the view.
Rect placeOfPicture(VCoordinate corner) {
  // With 48-pixel tiles, a corner at x = 0 is moved to 48, so the panel begins at 0. The upper
  // bound leaves room for the picture and one more tile.
  const VCoordinate place{std::clamp(corner.x, kTileSize, SCREEN_WIDTH - 2 * kTileSize),
                          std::clamp(corner.y, kTileSize, SCREEN_HEIGHT - 2 * kTileSize)};
  return Rect{0, 0, kTileSize, kTileSize} + place.point();
}

}  // namespace

void VHalvekWindwoTerrain::show(const VHalvekSMap& battle, VCoordinate tap) {
  coverStage(kDimming);
  setBox(kStage);

  // The division drops the remainder: with 48-pixel tiles, 100 becomes 2 and then 96. The pixels
  // are copied from this corner even when the panel has to be shifted inwards.
  const VCoordinate corner = tap / kTileSize * kTileSize;
  const Rect place = placeOfPicture(corner);
  addPicture(*this, copyOfCell(battle, corner), place.origin());

  const VCoordinate tile = (tap - battle.camera.mapCoordinate()) / kTileSize;
  const TerrainEntry& terrain = game.tables.terrain[terrainCode(battle.mapData, tile)];
  const auto title = addLabel(*this, terrain.name, {}, kText);
  const double textInset = (kTileSize - title->height()) / 2;
  title->moveTo({place.x + (kTileSize - title->width()) / 2, place.y - kTileSize + textInset});
  for (const Element& element : kElements) {
    const auto label = addLabel(*this, element.name, {place.x + element.x, place.bottom() + textInset}, kText);
    if (std::ranges::count(terrain.meff, element.strategyType) == 0) label->alpha = kBarredAlpha;
  }

  const Rect panel = place.grown(kTileSize);
  VDisplay::drawRect(graphics, panel, wash(kBlack, kUsualDimming));
  setBox(panel);
  addEventListener(Event::POINTER_UP, [this] { close(); });
}

}  // namespace varnel
