#pragma once

#include "game/battle/units/v_halvek_character_s.h"

namespace varnel {

/// Uses a consumable: the user swings, the receiver takes heart, and the user's action ends.
void propsCalculate(VHalvekCharacterS& user, VHalvekCharacterS& receiver, const PropsEntry& props);

}  // namespace varnel
