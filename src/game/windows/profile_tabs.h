#pragma once

#include "game/battle/units/v_halvek_character_s.h"

namespace varnel {

/// The four pages of a unit's profile. Each fills the empty tab area.
struct ProfileTabs {
  static void addStatus(const VHalvekCharacterS& unit, Container& area);
  static void addArms(const VHalvekCharacterS& unit, Container& area);
  static void addStrategy(const VHalvekCharacterS& unit, Container& area);
  static void addEquipment(const VHalvekCharacterS& unit, Container& area);
};

}  // namespace varnel
