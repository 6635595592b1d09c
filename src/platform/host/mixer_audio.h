#pragma once

#include <functional>
#include <memory>
#include <string>

#include <SDL_mixer.h>

#include "platform/host/audio.h"

namespace varnel {

/// Sound through SDL_mixer. Without a device everything is silence.
class MixerAudio : public Audio {
 public:
  MixerAudio();
  ~MixerAudio() override;

  /// Calls back if the track has ended by itself.
  void poll();

  void playMusic(Sound track, int startMs, std::function<void()> ended) override;
  void setMusicVolume(double volume) override;
  void stopMusic() override;
  void playEffect(const Sound& effect) override;
  void stopEffect() override;

 private:
  bool open_ = false;
  /// The music is decoded from here as it plays.
  std::string track_;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
  std::function<void()> ended_;
  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> effect_{nullptr, Mix_FreeChunk};
};

}  // namespace varnel
