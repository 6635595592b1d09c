#pragma once

#include <optional>
#include <string>

#include "game/state/v_halvek_object.h"

namespace varnel {

/// Saves and restores a whole game, in the folder that the variable "savepath" names. A failure is reported.
struct ScriptHalvekSave {
  /// Writes "<slotName>.svf". Returns the save's name, or nothing when it could not be written.
  static std::optional<std::string> saveGameAsFile(VHalvekObject& game, const std::string& slotName);
  /// Takes the saved game up and resumes the script. Returns false, with nothing changed, when it cannot.
  static bool readGameAsFile(VHalvekObject& game, const std::string& fileName);
};

}  // namespace varnel
