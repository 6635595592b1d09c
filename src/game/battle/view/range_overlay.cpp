/*
 * Draws translucent squares on the battle's draw layer, in view coordinates. Each pattern is a
 * list of tile offsets, and the origin passed with it decides what they are relative to: the map's
 * corner, the unit's tile or the tile under the pointer. A move in preparation takes precedence
 * over an attack, and an attack over a strategy, so the shading for one kind of order shows at a
 * time.
 */
#include "game/battle/view/range_overlay.h"

#include "engine/display/v_display.h"

namespace varnel {
namespace {

constexpr Ink kMoveTile = Ink::filled(0x0000FF, 0.5, 3);
constexpr Ink kReachTile = Ink::outline(0xFF0000, 0.5, 5);
constexpr Ink kTargetTile = Ink::filled(0xFF0000, 0.5, 1);
constexpr Ink kSplashTile = Ink::outline(0xFF0000, 1, 2);
constexpr Ink kCursor = Ink::outline(0xFFFFFF, 0.8, 3);

/// Draws a square on each tile of a pattern whose tile (0, 0) lies at a point of the view.
void drawTiles(Graphics& surface, const Offsets& pattern, VCoordinate origin, const Ink& ink) {
  // Filled squares leave a pixel between them.
  const double side = ink.fill ? kTileSize - 1 : kTileSize;
  for (const VCoordinate offset : pattern) {
    const Point corner = (origin + offset * kTileSize).point();
    VDisplay::drawRect(surface, {corner.x, corner.y, side, side}, ink);
  }
}

}  // namespace

void drawRangeOverlay(VHalvekSMap& battle, Point pointer) {
  Graphics& surface = battle.drawLayer->graphics;
  const VCoordinate offset = battle.camera.mapCoordinate();
  // Integer division drops the part within a tile. The grid is that of the view, so it lines up
  // with the map's tiles while the camera offset is a multiple of the tile size.
  const VCoordinate cursor = VCoordinate::of(pointer) / kTileSize * kTileSize;

  if (const UnitPtr& unit = battle.game.charaSNow) {
    const Aim& aim = battle.aim;
    const VCoordinate place = unit->xy() + offset;
    if (aim.roadList) {
      // The road list holds tiles of the map itself, hence the bare camera offset; the attack
      // range is relative to the unit and starts from its place.
      drawTiles(surface, *aim.roadList, offset, kMoveTile);
      drawTiles(surface, unit->member->armsEntry().rangeAttack, place, kReachTile);
    } else if (aim.attack) {
      drawTiles(surface, aim.attack->attackRange, place, kTargetTile);
      drawTiles(surface, aim.attack->attackTargetRange, cursor, kSplashTile);
    } else if (aim.strategy && !battle.scene.meff && unit->belong == BELONG_SELF) {
      drawTiles(surface, aim.strategy->range, place, kTargetTile);
      drawTiles(surface, aim.strategy->att, cursor, kSplashTile);
    }
  }
  // From 768 on, the pointer is over the button column, where no tile is outlined.
  if (pointer.x < SCREEN_WIDTH) drawTiles(surface, {{0, 0}}, cursor, kCursor);
}

}  // namespace varnel
