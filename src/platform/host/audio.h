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

  /// Plays from `startMs` on, at full volume. At the end of each pass `again` is asked whether to go on, and if so the
  /// track plays on from `startMs` with no gap.
  virtual void playMusic(Sound track, int startMs, std::function<bool()> again) = 0;
  virtual void setMusicVolume(double volume) = 0;
  virtual void stopMusic() = 0;

  virtual void playEffect(const Sound& effect) = 0;
  virtual void stopEffect() = 0;
};

}  // namespace varnel
