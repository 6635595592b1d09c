#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "script/operations.h"
#include "script/v_script.h"

namespace varnel {

/// The sound player, and the family `HalvekSound`: one looping track and one effect at a time. A track or an effect
/// that is missing, or is no sound the game takes, is silence, reported the first time.
class VHalvekSoundScript {
 public:
  explicit VHalvekSoundScript(VScript& script) : script_(script) {}

  Flow analysis(const Statement& statement);

  /// Plays an export of the "sound" pack, cutting off the effect before it. A missing one is reported for the
  /// statement that asked for it, if one did.
  void play(std::string_view name, const Statement* asker = nullptr);

 private:
  static Flow musicMode(VHalvekSoundScript& sound, const Statement& statement);
  static Flow playEffect(VHalvekSoundScript& sound, const Statement& statement);
  static Flow playMusic(VHalvekSoundScript& sound, const Statement& statement);
  static Flow stopMusic(VHalvekSoundScript& sound, const Statement& statement);
  static Flow stopEffect(VHalvekSoundScript& sound, const Statement& statement);
  static Flow stopAll(VHalvekSoundScript& sound, const Statement& statement);

  void playMusic(const std::string& path, int startMs, const Statement* asker);
  /// Reports a failure that the audio tells later, as `report` does, with `prefix` in front of its reason.
  Audio::Failed reporter(std::string prefix, const Statement* asker);
  /// Once for each sound: `line` names the sound, and the statement its place.
  void report(std::string line, const Statement* asker);

  VScript& script_;
  /// Requests for music and effects are dropped. Shared with the host, which asks it at the end of each pass of the
  /// music whether to play on, for as long as this player lives.
  std::shared_ptr<bool> soundStop_ = std::make_shared<bool>(false);
  std::set<std::string, std::less<>> reported_;
};

}  // namespace varnel
