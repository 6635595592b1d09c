#pragma once

#include <functional>
#include <string>

#include "platform/io/resource_pack.h"

namespace varnel {

/// One channel for music and one for effects. What starts on a channel cuts off what was playing there. A sound is
/// opened and checked as it starts: one that is no sound the game takes leaves its channel silent and is told to
/// `failed`, on the loop, and one damaged further on ends where the damage begins.
class Audio {
 public:
  /// Why a sound could not be played, in an author's terms.
  using Failed = std::function<void(const std::string& reason)>;

  virtual ~Audio() = default;

  /// Plays from `startMs` on, at full volume. At the end of each pass `again` is asked, on the loop, whether to go on,
  /// and if so the track plays on from `startMs` with no gap.
  virtual void playMusic(Sound track, int startMs, std::function<bool()> again, Failed failed) = 0;
  virtual void setMusicVolume(double volume) = 0;
  virtual void stopMusic() = 0;

  virtual void playEffect(const Sound& effect, Failed failed) = 0;
  virtual void stopEffect() = 0;
};

}  // namespace varnel
