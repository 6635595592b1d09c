#pragma once

#include "game/battle/flow/v_halvek_smap.h"
#include "game/battle/view/weather_fall.h"

namespace varnel {

/// The renderer: composes the view once a game tick, and in doing so steps everything that moves in it. Any of those
/// steps may run a hook that ends the battle; the pass then ends there.
class VHalvekSMapDraw {
 public:
  /// The width of a character of a floating number.
  static constexpr int kGlyphWidth = 20;

  explicit VHalvekSMapDraw(VHalvekSMap& battle) : battle_(battle) {}

  /// The picture of the whole map.
  BitmapPtr mapBitmapData;

  void drawMap(Point pointer);
  void weatherObjectClear() { weather_.clear(); }

 private:
  void drawGround();
  void drawUnits();
  void drawUnit(VHalvekCharacterS& unit);
  void drawStrategyEffect();
  void drawSkill();
  void drawOneShotEffects();
  void drawOverlays();
  void drawStage();
  void drawWeather();
  void drawNum();
  void stepBanner();
  void stepWindows();

  /// Lays a picture, if there is one, over the view at a point of the view.
  void paint(const BitmapPtr& picture, Point at) const;
  Point inView(Point mapPixel) const { return mapPixel + battle_.camera.mapCoordinate().point(); }

  VHalvekSMap& battle_;
  WeatherFall weather_;
  Point pointer_;
};

}  // namespace varnel
