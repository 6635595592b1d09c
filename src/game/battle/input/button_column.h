#pragma once

#include "game/battle/flow/v_halvek_smap.h"

namespace varnel::battle {

/// The column of buttons beside the battle view.
struct VHalvekCtrlMenuLayer {
  /// Puts the buttons into the battle's menu layer, and hands the cancel button to its menus.
  static void addMenu(VHalvekSMap& map);
};

}  // namespace varnel::battle
