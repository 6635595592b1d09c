/*
 * Composes a battle frame by running a fixed list of steps, each of which draws one layer and
 * mostly also advances it. Pictures are blended into the map's bitmap, while range squares and
 * weather go to the draw layer's vector graphics; drawGround renews both, so it has to come first.
 * Positions on the map pass through inView, which adds the camera offset. Since a step can set off
 * a script that ends the battle, the end is tested before each step and again after each unit's
 * frame.
 */
#include "game/battle/view/v_halvek_smap_draw.h"

#include <algorithm>
#include <array>

#include "game/battle/flow/phase_start.h"
#include "game/battle/input/v_halvek_smap_menu.h"
#include "game/battle/units/v_halvek_meff.h"
#include "game/battle/units/v_halvek_skill.h"
#include "game/battle/view/mini_window.h"
#include "game/battle/view/range_overlay.h"

namespace varnel {
namespace {

constexpr int kNumberRise = 2;
constexpr int kNumberLife = 10;

/// Calls `step` for what the list holds now, but for what has left it by the time its turn comes.
template <class T, class Step>
void forEachStaying(const std::vector<std::shared_ptr<T>>& list, Step step) {
  // The loop runs over a copy, so a step may add to or erase from the real list without upsetting
  // the iteration. The copy also keeps an entry alive while its own step removes it. What a step
  // adds waits for the next tick.
  for (const auto& entry : std::vector(list)) {
    if (std::ranges::find(list, entry) != list.end()) step(entry);
  }
}

}  // namespace

void VHalvekSMapDraw::drawMap(Point pointer) {
  using Self = VHalvekSMapDraw;
  // The order is the stacking order for everything blended into the map's bitmap: units cover the
  // ground, effects cover units, and the floating numbers come last.
  static constexpr std::array kPass{&Self::drawGround, &Self::drawUnits,          &Self::drawStrategyEffect,
                                    &Self::drawSkill,  &Self::drawOneShotEffects, &Self::drawOverlays,
                                    &Self::drawStage,  &Self::drawWeather,        &Self::drawNum,
                                    &Self::stepBanner, &Self::stepWindows};

  // A step may lead to the battle being let go; this reference keeps it valid for the hasEnded()
  // test that follows.
  const auto keepAlive = shared(battle_);
  pointer_ = pointer;
  for (const auto step : kPass) {
    if (battle_.hasEnded()) return;
    (this->*step)();
  }
}

void VHalvekSMapDraw::paint(const BitmapPtr& picture, Point at) const {
  if (picture) battle_.map->bitmapData->blendPixels(*picture, picture->rect(), toInteger(at.x), toInteger(at.y));
}

void VHalvekSMapDraw::drawGround() {
  battle_.drawLayer->graphics.clear();
  BitmapData& view = *battle_.map->bitmapData;
  // A map smaller than the view leaves a part that the copy below does not reach, and the last
  // frame would show through there.
  if (mapBitmapData->width() < SCREEN_WIDTH || mapBitmapData->height() < SCREEN_HEIGHT) {
    view.fillRect(view.rect(), opaque(0x000000));
  }
  const VCoordinate offset = battle_.camera.mapCoordinate();
  // The offset is the map's corner as seen from the view: -96 puts the map's pixel 96 at the left
  // edge.
  view.copyPixels(*mapBitmapData, mapBitmapData->rect(), offset.x, offset.y);
}

void VHalvekSMapDraw::drawUnits() {
  battle_.miniWindow->beginTick(pointer_);
  for (const Belong side : {BELONG_SELF, BELONG_ENEMY, BELONG_FRIEND}) {
    for (const UnitPtr& unit : UnitList(battle_.side(side))) {
      // A unit that a script has hidden in the middle of a walk or an action finishes it unseen: frozen, it would hold
      // up the turn.
      const bool wasVisible = unit->visible;
      if (wasVisible || unit->isAwaited()) unit->onFrame();
      if (battle_.hasEnded()) return;
      // Visibility was read before the unit's frame ran, so a unit that hides during it is still
      // drawn this tick, and one that appears during it waits for the next.
      if (wasVisible) drawUnit(*unit);
    }
  }
  battle_.miniWindow->endTick();
}

void VHalvekSMapDraw::drawUnit(VHalvekCharacterS& unit) {
  // The marker comes before the test of the view, so that units out of sight still show on the
  // minimap.
  battle_.miniWindow->mark(unit);
  const Point corner = inView(unit.position());
  if (!kBattleView.contains(corner)) return;

  unit.tint();
  // Centres the picture's height on the tile: one 16 pixels taller than a tile starts 8 above its
  // corner. An enemy's own picture uses its full point() instead, but its status picture and boat
  // still go by the centred place.
  const Point centred = corner + Point{unit.point().x, (kTileSize - unit.height()) / 2};
  paint(unit.bitmapData, unit.belong == BELONG_ENEMY ? corner + unit.point() : centred);
  paint(unit.drawStatus(), centred + Point{1.0 * unit.statusX(), 0});

  // On water a boat is blended over the finished unit, limited to the size of the unit's picture.
  // Its two pictures alternate with the parity of the unit's animation frame.
  if (!unit.bitmapData || toInteger(terrainCode(battle_.mapData, unit.location())) != kWaterTerrain) return;
  const bool evenFrame = unit.animation.currentframe % 2 == 0;
  if (const BitmapPtr boat = battle_.game.pictures.stage(evenFrame ? "boatmask0" : "boatmask1")) {
    battle_.map->bitmapData->blendPixels(*boat, unit.bitmapData->rect(), toInteger(centred.x), toInteger(centred.y));
  }
}

void VHalvekSMapDraw::drawStrategyEffect() {
  const auto effect = battle_.scene.meff;
  if (!effect) return;
  effect->onFrame(battle_);
  for (const VHalvekMeff::Affected& affected : effect->area()) paint(effect->frame(), inView(affected.at.point()));
  // Checked after painting, so the frame on which the effect ends is still seen.
  effect->checkOver(battle_);
}

void VHalvekSMapDraw::drawSkill() {
  const auto cutIn = battle_.scene.skill;
  if (!cutIn) return;
  paint(cutIn->bitmapData, cutIn->position());
  cutIn->onFrame();
}

void VHalvekSMapDraw::drawOneShotEffects() {
  forEachStaying(battle_.scene.meffShowList, [this](const auto& effect) {
    paint(effect->bitmapData, inView(effect->position()));
    effect->onFrame(battle_);
  });
}

void VHalvekSMapDraw::drawOverlays() { drawRangeOverlay(battle_, pointer_); }

void VHalvekSMapDraw::drawStage() {
  forEachStaying(battle_.scene.stageList, [this](const std::shared_ptr<StageObject>& object) {
    if (const BitmapPtr picture = battle_.game.pictures.stage(object->entry.img + std::to_string(object->frame))) {
      // Whole-tile division: a picture three tiles wide gives 3 / 2 = 1 and starts one tile to the
      // left, which leaves the object's tile in the middle. A picture of a single tile gives 0 and
      // stays on it.
      const VCoordinate halfInTiles = VCoordinate{picture->width(), picture->height()} / (2 * kTileSize);
      paint(picture, inView(((object->tile - halfInTiles) * kTileSize).point()));
    }
    // maxIndex is itself the last frame: with 3 the object shows 0, 1, 2, 3 and then starts over
    // or leaves. The count goes on even when a picture is missing, so a script waiting for the
    // object is not held up.
    if (object->frame < object->entry.maxIndex) {
      ++object->frame;
    } else if (!object->once) {
      object->frame = 0;
    } else {
      // The object leaves the list before the script resumes, so the commands that follow find it
      // gone.
      std::erase(battle_.scene.stageList, object);
      battle_.game.script.analysis();
    }
  });
}

void VHalvekSMapDraw::drawWeather() {
  weather_.drawWeather(battle_.drawLayer->graphics, battle_.weatherIndex, diceOf(battle_.game));
}

void VHalvekSMapDraw::drawNum() {
  for (FloatingNumber& number : battle_.scene.numList) {
    // The place is already a point of the view, so a number does not move with the map when the
    // camera scrolls.
    Point at = number.at;
    for (const char character : number.text) {
      paint(battle_.game.pictures.img(std::string(1, character) + ".png"), at);
      at.x += kGlyphWidth;
    }
    number.at.y -= kNumberRise;
    ++number.age;
  }
  // A number that starts at age 0 is painted on 11 ticks, the last time 10 * 2 = 20 pixels above
  // its start.
  std::erase_if(battle_.scene.numList, [](const FloatingNumber& number) { return number.age > kNumberLife; });
}

void VHalvekSMapDraw::stepBanner() {
  if (battle_.roundCtrl) roundShow(battle_);
}

void VHalvekSMapDraw::stepWindows() {
  battle_.sMenu->onMove(pointer_);
  battle_.game.screens.drawDuel();
}

}  // namespace varnel
