#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include <SDL.h>

#include "platform/io/sound_file.h"

namespace varnel {

/// A sound on its way to a device of 32-bit float samples: decoded a little ahead of where it plays, and converted to
/// the device's format on the way, so that it holds its file and a fraction of a second of samples.
class StreamedSound {
 public:
  /// Throws `DataError` when the file is no sound that the game takes, or when it cannot be converted.
  StreamedSound(std::string file, const SDL_AudioSpec& device, int startMs);

  /// Decodes until so many of the device's samples are ready, or to the end.
  void decodeAhead(std::size_t samples);
  /// Takes the next samples ready, as many as fit, and gives how many it took.
  std::size_t take(std::span<float> samples);
  /// Decoded to the end, and all of it taken.
  bool finished() const;

 private:
  SoundFile file_;
  std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream_{nullptr, SDL_FreeAudioStream};
  bool decoded_ = false;
};

}  // namespace varnel
