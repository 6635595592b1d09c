#include "game/state/v_halvek_sound_script.h"

#include <utility>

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

// A game plays on without the sound; the effect that was playing has been stopped all the same.
void VHalvekSoundScript::play(std::string_view name) {
  if (soundStop_) return;
  Audio& audio = script_.global.host.audio();
  audio.stopEffect();
  const ResourcePackRoot* pack = script_.scriptArray.swfList.find("sound").get();
  const ResourcePackRoot::Export* entry = nullptr;
  try {
    if (pack) entry = &pack->getClassByName(name);
  } catch (const DataError&) {
  }
  if (!entry) return report(fmt::format("pack \"sound\": there is no sound {}", name));
  try {
    Sound effect = entry->newSound();
    effect.name = name;
    audio.playEffect(effect);
  } catch (const DataError& error) {
    report(fmt::format("pack \"sound\": {}: {}", name, error.what()));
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
    report(fmt::format("{}: {}", path, error.what()));
  }
}

void VHalvekSoundScript::report(std::string line) {
  const auto [reported, isNew] = reported_.insert(std::move(line));
  if (isNew) script_.global.log.error(*reported);
}

}  // namespace varnel
