#include "game/state/v_halvek_sound_script.h"

#include <utility>

#include <fmt/format.h>

#include "platform/io/data_error.h"

namespace varnel {

Flow VHalvekSoundScript::analysis(const Statement& statement) {
  static const OperationsOn<VHalvekSoundScript> operations{
      {"HalvekSound.musicMode", musicMode, {1}},    {"HalvekSound.playEffect", playEffect, {1}},
      {"HalvekSound.playMusic", playMusic, {1, 2}}, {"HalvekSound.stopMusic", stopMusic, {0}},
      {"HalvekSound.stopEffect", stopEffect, {0}},  {"HalvekSound.stopAll", stopAll, {0}},
  };
  // This family passes over what it does not know, as a misspelling that the author is told of.
  const auto* operation = operations.find(statement);
  if (!operation) return script_.skipOnce(statement, "no such operation, so it is passed over");
  const ArgumentsCheck check(script_, statement, operation->arguments);
  return operation->handler(*this, statement);
}

Flow VHalvekSoundScript::musicMode(VHalvekSoundScript& sound, const Statement& statement) {
  // The settings window sends this from outside the script, which it must not resume.
  *sound.soundStop_ = statement.integer(0) == 0;
  sound.script_.global.host.audio().setMusicVolume(*sound.soundStop_ ? 0 : 1);
  return Flow::Wait;
}

Flow VHalvekSoundScript::playEffect(VHalvekSoundScript& sound, const Statement& statement) {
  if (!sound.script_.mayStart(statement)) return Flow::Wait;
  sound.play(statement.argument(0), &statement);
  return Flow::Continue;
}

Flow VHalvekSoundScript::playMusic(VHalvekSoundScript& sound, const Statement& statement) {
  if (!sound.script_.mayStart(statement)) return Flow::Wait;
  sound.playMusic(statement.argument(0), statement.integer(1), &statement);
  return Flow::Continue;
}

Flow VHalvekSoundScript::stopMusic(VHalvekSoundScript& sound, const Statement& /*statement*/) {
  sound.script_.global.host.audio().stopMusic();
  return Flow::Continue;
}

Flow VHalvekSoundScript::stopEffect(VHalvekSoundScript& sound, const Statement& /*statement*/) {
  sound.script_.global.host.audio().stopEffect();
  return Flow::Continue;
}

Flow VHalvekSoundScript::stopAll(VHalvekSoundScript& sound, const Statement& statement) {
  stopMusic(sound, statement);
  return stopEffect(sound, statement);
}

// A game plays on without the sound; the effect that was playing has been stopped all the same.
void VHalvekSoundScript::play(std::string_view name, const Statement* asker) {
  if (*soundStop_) return;
  Audio& audio = script_.global.host.audio();
  audio.stopEffect();
  const ResourcePackRoot* pack = script_.scriptArray.swfList.find("sound").get();
  if (!pack) return report("no pack \"sound\" is loaded", asker);
  const ResourcePackRoot::Export* entry = nullptr;
  try {
    entry = &pack->getClassByName(name);
  } catch (const DataError&) {
  }
  if (!entry) return report(fmt::format("pack \"sound\": there is no sound {}", name), asker);
  const std::string prefix = fmt::format("pack \"sound\": {}: ", name);
  try {
    Sound effect = entry->newSound();
    effect.name = name;
    audio.playEffect(effect, reporter(prefix, asker));
  } catch (const DataError& error) {
    report(prefix + error.what(), asker);
  }
}

void VHalvekSoundScript::playMusic(const std::string& path, int startMs, const Statement* asker) {
  if (*soundStop_) return;
  Audio& audio = script_.global.host.audio();
  audio.stopMusic();
  try {
    // While music is off, the track ends with its pass.
    audio.playMusic(
        {path, script_.global.folder.open(path)}, startMs,
        [off = std::weak_ptr<const bool>(soundStop_)] {
          const std::shared_ptr<const bool> musicOff = off.lock();
          return musicOff && !*musicOff;
        },
        reporter(path + ": ", asker));
  } catch (const DataError& error) {
    report(fmt::format("{}: {}", path, error.what()), asker);
  }
}

// The sound is opened aside from the loop, so its failure may come after the statement and the player itself are gone.
Audio::Failed VHalvekSoundScript::reporter(std::string prefix, const Statement* asker) {
  std::optional<Statement> statement;
  if (asker) statement.emplace(*asker);
  return [this, alive = std::weak_ptr<const bool>(soundStop_), prefix = std::move(prefix),
          statement = std::move(statement)](const std::string& reason) {
    if (alive.lock()) report(prefix + reason, statement ? &*statement : nullptr);
  };
}

void VHalvekSoundScript::report(std::string line, const Statement* asker) {
  const auto [reported, isNew] = reported_.insert(std::move(line));
  if (!isNew) return;
  if (asker) {
    script_.skip(*asker, *reported);
  } else {
    script_.global.log.error(*reported);
  }
}

}  // namespace varnel
