#pragma once

#include <optional>
#include <string>

#include "game/state/v_halvek_object.h"

namespace varnel {

/// Saves and restores a game. Either reports its own failure, and has then changed nothing.
struct ScriptHalvekSave {
  /// The family `HalvekSave`, which acts by its arguments alone and on the first slot.
  static Flow analysis(VHalvekObject& game, const Statement& statement);

  /// Returns the save's label.
  static std::optional<std::string> saveGameAsFile(VHalvekObject& game, const std::string& slot = "save1");
  /// Puts the party, the goods and the variables back, and restarts the saved script at its mark.
  static bool readGameAsFile(VHalvekObject& game, const std::string& fileName = "save1.svf");
};

}  // namespace varnel
