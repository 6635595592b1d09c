/*
 * Plays one music track and one effect at a time through SDL_mixer, and does nothing audible if
 * the device did not open. The end of a track is noticed by `poll`, which has to be called
 * regularly for `ended_` to run.
 */
#include "platform/host/mixer_audio.h"

#include <utility>

#include <SDL.h>

#include "platform/io/quiet_standard_error.h"

namespace varnel {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 2048;
constexpr int kEffectChannel = 0;

SDL_RWops* streamOf(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

MixerAudio::MixerAudio() {
  const QuietStandardError quiet;
  open_ =
      SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
}

MixerAudio::~MixerAudio() {
  // Both sounds are freed while the device is still open.
  music_ = nullptr;
  effect_ = nullptr;
  if (open_) Mix_CloseAudio();
  Mix_Quit();
}

void MixerAudio::poll() {
  // Emptied before the call, since the callback may itself start a track and set `ended_` anew.
  if (ended_ && !Mix_PlayingMusic()) std::exchange(ended_, nullptr)();
}

void MixerAudio::playMusic(Sound track, int startMs, std::function<void()> ended) {
  // Comes first because the old music still reads from `track_`, which is replaced below.
  stopMusic();
  if (!open_ || track.bytes.empty()) return;
  const QuietStandardError quiet;
  track_ = std::move(track.bytes);
  music_.reset(Mix_LoadMUS_RW(streamOf(track_), 1));
  setMusicVolume(1);
  // A loop count of 1 plays the track once. If it cannot be loaded or started, `ended` is dropped
  // without being called.
  if (music_ && Mix_FadeInMusicPos(music_.get(), 1, 0, startMs / 1000.0) == 0) ended_ = std::move(ended);
}

void MixerAudio::setMusicVolume(double volume) {
  if (open_) Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
}

void MixerAudio::stopMusic() {
  ended_ = nullptr;
  music_ = nullptr;
}

void MixerAudio::playEffect(const Sound& effect) {
  stopEffect();
  if (!open_) return;
  const QuietStandardError quiet;
  effect_.reset(Mix_LoadWAV_RW(streamOf(effect.bytes), 1));
  if (effect_) Mix_PlayChannel(kEffectChannel, effect_.get(), 0);
}

// Freeing a sound halts it.
void MixerAudio::stopEffect() { effect_ = nullptr; }

}  // namespace varnel
