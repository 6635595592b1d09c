#pragma once

#include "game/battle/units/v_halvek_character_s.h"

namespace varnel {

/// The upkeep at the start of the unit's phase: statuses may end, poison bites, and some terrain heals.
void resume(VHalvekSMap& battle, VHalvekCharacterS& unit);

}  // namespace varnel
