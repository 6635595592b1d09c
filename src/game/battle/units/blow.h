#pragma once

#include "game/battle/units/v_halvek_character_s.h"

namespace varnel {

/// One blow of a swing on one unit: the hit test, the damage, and what both sides learn from it.
struct Blow {
  VHalvekSMap& battle;
  VHalvekCharacterS& striker;
  VHalvekCharacterS& victim;
  bool critical = false;
  bool isCounter = false;

  void land() const;

 private:
  /// Only the main target makes a sound, teaches the striker anything, and may strike back.
  bool onMainTarget() const { return striker.targetCharacter.lock().get() == &victim; }
  /// Returns the experience gained.
  int engageMainTarget(std::string_view sound, int weaponExperience) const;
  void hit() const;
  void miss() const;
  int damage() const;
  bool isWardedOff() const;
};

}  // namespace varnel
