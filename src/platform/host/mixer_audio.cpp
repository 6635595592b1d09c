#include "platform/host/mixer_audio.h"

#include <utility>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace varnel {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 2048;
constexpr int kEffectChannel = 0;

/// Sound libraries write their complaints about missing devices straight to standard error.
class QuietStandardError {
 public:
  QuietStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  ~QuietStandardError() {
    dup2(original_, STDERR_FILENO);
    close(original_);
  }

 private:
  const int original_ = dup(STDERR_FILENO);
};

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
  music_ = nullptr;
  effect_ = nullptr;
  if (open_) Mix_CloseAudio();
  Mix_Quit();
}

void MixerAudio::poll() {
  if (ended_ && !Mix_PlayingMusic()) std::exchange(ended_, nullptr)();
}

void MixerAudio::playMusic(Sound track, int startMs, std::function<void()> ended) {
  stopMusic();
  if (!open_ || track.bytes.empty()) return;
  track_ = std::move(track.bytes);
  music_.reset(Mix_LoadMUS_RW(streamOf(track_), 1));
  setMusicVolume(1);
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
  effect_.reset(Mix_LoadWAV_RW(streamOf(effect.bytes), 1));
  if (effect_) Mix_PlayChannel(kEffectChannel, effect_.get(), 0);
}

// Freeing a sound halts it.
void MixerAudio::stopEffect() { effect_ = nullptr; }

}  // namespace varnel
