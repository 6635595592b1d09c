#pragma once

#include <functional>
#include <vector>

#include "game/battle/units/v_halvek_character_s.h"

namespace varnel {

/// A strategy's strip, playing over every unit of its area. On the strategy's frame it applies the outcome.
class VHalvekMeff {
 public:
  struct Affected {
    UnitPtr unit;
    /// The map pixel at which the strip is drawn for it.
    VCoordinate at;
  };

  VHalvekMeff(const VHalvekSMap& battle, StrategyEntry strategy, UnitPtr caster, UnitPtr mainTarget);

  const std::vector<Affected>& area() const { return area_; }
  const BitmapPtr& frame() const { return animation_.dataBMP; }

  void onFrame(VHalvekSMap& battle);
  /// After the last frame has been drawn, ends the effect and the caster's action.
  void checkOver(VHalvekSMap& battle);

 private:
  const StrategyEntry strategy_;
  const UnitPtr caster_;
  const UnitPtr mainTarget_;
  VAnimation animation_;
  std::vector<Affected> area_;
};

/// A strategy's strip that plays once at a map pixel, and has no outcome.
class VHalvekMeffShow : public VBitmap {
 public:
  VHalvekMeffShow(Pictures& pictures, Point at, const StrategyEntry& strategy, std::function<void()> ended);

  /// After its last frame it leaves the battle's list and calls back.
  void onFrame(VHalvekSMap& battle);

 private:
  VAnimation animation_;
  std::function<void()> ended_;
};

}  // namespace varnel
