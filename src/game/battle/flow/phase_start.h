#pragma once

#include "game/battle/flow/v_halvek_smap.h"

namespace varnel {

/// Hands the turn to a side, and raises its banner.
void openPhase(VHalvekSMap& battle, Belong side);

/// One tick of the banner. When it has grown, the side that acted last is made ready, the new side gets its upkeep, and
/// either its first computer unit acts or the weather is drawn anew.
void roundShow(VHalvekSMap& battle);

}  // namespace varnel
