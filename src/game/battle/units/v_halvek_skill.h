#pragma once

#include <functional>

#include "game/battle/units/v_halvek_character_s.h"

namespace varnel {

/// The cut-in that plays across the view when a special skill fires. The action waits for it.
class VHalvekSkill : public VBitmap {
 public:
  /// Logs that the unit's skill has fired and starts the cut-in. `then` carries the unit's action on afterwards.
  static void announce(VHalvekSMap& battle, VHalvekCharacterS& unit, std::function<void(VHalvekCharacterS&)> then);

  explicit VHalvekSkill(Pictures& pictures);

  void onFrame();

 private:
  VAnimation animation_;
};

}  // namespace varnel
