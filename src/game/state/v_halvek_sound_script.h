#pragma once

#include <string_view>

#include "script/v_script.h"

namespace varnel {

/// The sound player, and the family `HalvekSound`: one looping track and one effect at a time.
class VHalvekSoundScript {
 public:
  explicit VHalvekSoundScript(VScript& script);

  Flow analysis(const Statement& statement);

  /// Plays an export of the "sound" pack, cutting off the effect before it.
  void play(std::string_view name);
};

}  // namespace varnel
