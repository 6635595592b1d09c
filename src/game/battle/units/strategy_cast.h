#pragma once

#include "game/battle/units/unit_pose.h"

namespace varnel {

class VHalvekCharacterS;

/// One unit's casting of the battle's chosen strategy on its target.
class StrategyCast {
 public:
  explicit StrategyCast(VHalvekCharacterS& unit) : unit_(unit) {}

  /// Pays for the strategy and starts the cast, after the skill's cut-in if the skill fires.
  void strategyAttackCalculate();
  /// Follows every animation step of the unit while it casts.
  void toStrategyAttackTargets();
  /// Ends the action, once the effect has played.
  void strategyOver();

 private:
  void toStrategyAttackStart(Heading heading);

  VHalvekCharacterS& unit_;
  bool effectStarted_ = false;
};

}  // namespace varnel
