#pragma once

#include "game/battle/flow/v_halvek_smap.h"

namespace varnel {

/// Shades the tiles that the current unit may move to, strike or cast on, and outlines the tile under the pointer.
void drawRangeOverlay(VHalvekSMap& battle, Point pointer);

}  // namespace varnel
