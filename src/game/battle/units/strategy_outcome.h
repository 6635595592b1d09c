#pragma once

#include "game/battle/units/v_halvek_character_s.h"

namespace varnel {

/// What a strategy does to one unit of its area.
struct StrategyOutcome {
  VHalvekSMap& battle;
  const StrategyEntry& strategy;
  VHalvekCharacterS& caster;
  VHalvekCharacterS& unit;
  /// Only the main target teaches the caster anything, hit or miss.
  bool isMainTarget = false;

  void apply() const;

 private:
  bool hits() const;
  void getExp() const;
  /// Doubles the first amount of a cast for which the caster's skill has fired.
  int withSkill(int amount) const;
  void dealDamage() const;

  void toHert() const;
  void toChangeStatus() const;
  void toChangeStatus2() const;
  void toWake() const;
  void toAdd() const;
};

}  // namespace varnel
