#pragma once

#include "game/battle/flow/v_halvek_smap.h"

namespace varnel {

/// Gives a friendly or enemy unit its action: it becomes the current unit, decides, and sets off.
void ai(VHalvekSMap& battle, const UnitPtr& unit);

/// What such a unit does when it has arrived.
void actOnArrival(VHalvekSMap& battle, VHalvekCharacterS& unit);

}  // namespace varnel
