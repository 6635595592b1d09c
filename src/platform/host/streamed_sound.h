#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/io/resource_pack.h"
#include "platform/io/sound_file.h"

namespace varnel {

/// A sound on its way to a device of 32-bit float samples: decoded a block ahead of where it plays, and converted to
/// the device's format on the way, so that it holds a fraction of a second of samples. Its decoder is asked outside the
/// device's lock, and the samples are put in under it.
class StreamedSound {
 public:
  /// The frames of the next block, in the file's channels; `last` after the sound's end.
  struct Block {
    std::vector<float> samples;
    bool last = false;
  };

  /// Plays once, or again from `startMs` for as long as `again` says so. Throws `DataError` when the file is no
  /// sound that the game takes, or when it cannot be converted.
  StreamedSound(const Sound& sound, const SDL_AudioSpec& device, int startMs, std::function<bool()> again = nullptr);

  const std::string& name() const { return name_; }

  /// Decodes the next block, which ends where a pass ends; the next goes on from the start as `again` says. Throws
  /// `DataError` when its decoder has ended. Outside the device's lock.
  Block decode();
  /// How long the block plays.
  double lastingMs(const Block& block) const {
    return static_cast<double>(block.samples.size()) * 1000 / (file_.channels() * file_.sampleRate());
  }
  /// The samples ready for the device. Under the lock, as are the rest.
  std::size_t ready() const;
  void put(const Block& block);
  /// Takes the next samples ready, as many as fit, and gives how many it took.
  std::size_t take(std::span<float> samples);
  /// Decoded to the end.
  bool decoded() const { return decoded_; }
  /// Decoded to the end, and all of it taken.
  bool finished() const;

 private:
  std::string name_;
  SoundFile file_;
  int startMs_;
  std::function<bool()> again_;
  std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream_{nullptr, SDL_FreeAudioStream};
  /// Whole steps of the resampler's ratio, in samples, and what is left over until the next block.
  std::size_t step_ = 1;
  std::vector<float> pending_;
  bool decoded_ = false;
  /// Whether the pass being decoded has given any frames.
  bool passHeard_ = false;
};

}  // namespace varnel
