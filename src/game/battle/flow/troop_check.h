#pragma once

#include "game/battle/flow/v_halvek_smap.h"

namespace varnel {

/// Follows every exchange and cast: the exhausted begin to pant, the fallen die one after another once their triggers
/// have had their say, and then the turn machine goes on.
void troopsCheck(VHalvekSMap& battle);

/// Plays the unit's death, hides it, and goes on with the battle's `checkFunction`. A hidden unit has nothing to play.
void toDie(VHalvekCharacterS& unit);

}  // namespace varnel
