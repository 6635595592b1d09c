#pragma once

#include "game/state/v_halvek_object.h"

namespace varnel::field {

/// The column of buttons at the right edge of a field scene.
struct VHalvekCtrlMenuLayer {
  static void addMenu(VHalvekObject& game, VSprite& menuLayer);
};

}  // namespace varnel::field
