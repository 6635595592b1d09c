#include "game/state/v_halvek_sound_script.h"

#include <fmt/format.h>

#include "platform/io/data_error.h"

namespace varnel {

Flow VHalvekSoundScript::analysis(const Statement& statement) {
  Audio& audio = script_.global.host.audio();
  const std::string& operation = statement.operation;
  if (operation == "HalvekSound.musicMode") {
    // The settings window sends this from outside the script, which it must not resume.
    soundStop_ = statement.integer(0) == 0;
    audio.setMusicVolume(soundStop_ ? 0 : 1);
    return Flow::Wait;
  }
  if (operation == "HalvekSound.playEffect") play(statement.argument(0));
  if (operation == "HalvekSound.playMusic") playMusic(statement.argument(0), statement.integer(1));
  if (operation == "HalvekSound.stopMusic" || operation == "HalvekSound.stopAll") audio.stopMusic();
  if (operation == "HalvekSound.stopEffect" || operation == "HalvekSound.stopAll") audio.stopEffect();
  return Flow::Continue;
}

void VHalvekSoundScript::play(std::string_view name) {
  if (soundStop_) return;
  Audio& audio = script_.global.host.audio();
  audio.stopEffect();
  if (std::optional<Sound> effect = VGlobal::getClass(script_.scriptArray.swfList.find("sound").get(), name)) {
    effect->name = name;
    audio.playEffect(*effect);
  }
}

void VHalvekSoundScript::playMusic(const std::string& path, int startMs) {
  if (soundStop_) return;
  Audio& audio = script_.global.host.audio();
  audio.stopMusic();
  try {
    audio.playMusic({path, script_.global.folder.read(path)}, startMs,
                    [this, path, startMs] { playMusic(path, startMs); });
  } catch (const DataError& error) {
    // A game is playable without its music.
    script_.global.log.trace(fmt::format("{}: ", path), error.what());
  }
}

}  // namespace varnel
