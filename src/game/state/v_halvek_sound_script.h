#pragma once

#include <set>
#include <string>
#include <string_view>

#include "script/v_script.h"

namespace varnel {

/// The sound player, and the family `HalvekSound`: one looping track and one effect at a time. A track or an effect
/// that is missing, or is no sound the game takes, is silence, reported the first time.
class VHalvekSoundScript {
 public:
  explicit VHalvekSoundScript(VScript& script) : script_(script) {}

  Flow analysis(const Statement& statement);

  /// Plays an export of the "sound" pack, cutting off the effect before it.
  void play(std::string_view name);

 private:
  void playMusic(const std::string& path, int startMs);
  void report(std::string line);

  VScript& script_;
  /// Requests for music and effects are dropped.
  bool soundStop_ = false;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace varnel
