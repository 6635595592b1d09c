#pragma once

#include <functional>

#include "platform/io/resource_pack.h"

namespace varnel {

/// One channel for music and one for effects. What starts on a channel cuts off what was playing there. A sound is
/// opened and checked when it is played: one that is no sound the game takes throws `DataError` and leaves its channel
/// silent, and one damaged further on ends where the damage begins.
class Audio {
 public:
  virtual ~Audio() = default;

  /// Plays once, at full volume. `ended` is called from the loop if the track ends by itself.
  virtual void playMusic(Sound track, int startMs, std::function<void()> ended) = 0;
  virtual void setMusicVolume(double volume) = 0;
  virtual void stopMusic() = 0;

  virtual void playEffect(const Sound& effect) = 0;
  virtual void stopEffect() = 0;
};

}  // namespace varnel
