#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace varnel::sound {

inline constexpr int kSampleRate = 22050;

inline std::size_t samplesIn(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }

/// A mono sound. Its samples may be of any size until it is saved.
struct Wave {
  std::vector<double> samples;

  /// Of `sampleAt(seconds)`, called in order, with the last moments faded so that the end does not click.
  static Wave of(double seconds, auto sampleAt) {
    Wave wave{std::vector<double>(samplesIn(seconds))};
    for (std::size_t i = 0; i < wave.samples.size(); ++i) wave.samples[i] = sampleAt(1.0 * i / kSampleRate);
    wave.fadeOut();
    return wave;
  }

  /// Mixes the other in, and grows to hold it.
  Wave& add(const Wave& other, double atSeconds = 0, double gain = 1);
  /// Adds the ring of a hall, which makes it longer.
  void reverberate();
  /// Cuts it to the length and mixes what rang on into the beginning, so that it loops without a seam.
  void loopAt(double seconds);
  /// Writes a 16-bit WAV file whose loudest sample is `peak` of full scale. Throws if that fails.
  void save(const std::filesystem::path& file, double peak) const;

 private:
  void fadeOut();
};

}  // namespace varnel::sound
