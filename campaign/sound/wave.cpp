/*
 * Edits sounds as plain lists of doubles and writes them out as WAV files. Mixing, echoes and
 * looping never limit the level, because save measures the loudest sample and scales everything to
 * it in one go. Times become sample counts through samplesIn, which cuts fractions off.
 */
#include "sound/wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace varnel::sound {
namespace {

constexpr double kFadeSeconds = 0.03;
constexpr int kSampleBytes = 2;
constexpr int kFullScale = 32767;

void appendLittleEndian(std::string& bytes, std::uint64_t value, int width) {
  for (int byte = 0; byte < width; ++byte) bytes += static_cast<char>(value >> (8 * byte));
}

// The size counts the content alone, not the name or itself. No padding byte is written, which the
// format asks for only after odd sizes; all contents here are even.
std::string chunk(std::string name, const std::string& content) {
  appendLittleEndian(name, content.size(), 4);
  return name + content;
}

std::string monoFormat() {
  constexpr int kPlainSamples = 1;
  constexpr int kChannels = 1;
  std::string format;
  appendLittleEndian(format, kPlainSamples, 2);
  appendLittleEndian(format, kChannels, 2);
  appendLittleEndian(format, kSampleRate, 4);
  appendLittleEndian(format, kSampleRate * kSampleBytes, 4);
  appendLittleEndian(format, kSampleBytes, 2);
  appendLittleEndian(format, 8 * kSampleBytes, 2);
  return format;
}

}  // namespace

void Wave::fadeOut() {
  const std::size_t count = std::min(samplesIn(kFadeSeconds), samples.size());
  // Runs backwards from the last sample, which becomes exactly 0. An empty wave gives a count of
  // 0, so nothing is divided.
  for (std::size_t i = 0; i < count; ++i) samples[samples.size() - 1 - i] *= 1.0 * i / count;
}

Wave& Wave::add(const Wave& other, double atSeconds, double gain) {
  const std::size_t start = samplesIn(atSeconds);
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += gain * other.samples[i];
  return *this;
}

void Wave::reverberate() {
  constexpr double kTailSeconds = 1.5;
  constexpr double kFeedback = 0.72;
  constexpr double kWetness = 0.07;
  // The wave grows before it is copied, so that the echoes have silence to ring out into.
  samples.resize(samples.size() + samplesIn(kTailSeconds));
  // Each echo starts from this copy; otherwise the later delays would also repeat the echoes
  // already mixed in.
  const Wave dry = *this;
  // Delays without a common measure, so that the echoes blur instead of ringing at one pitch.
  for (const double delay : {0.0473, 0.0599, 0.0719, 0.0887}) {
    Wave echo = dry;
    const std::size_t lag = samplesIn(delay);
    for (std::size_t i = lag + 1; i < echo.samples.size(); ++i) {
      // Going forward, this reads samples that already hold echoes, so each repeat is repeated in
      // turn at 0.72 of its strength. Averaging two neighbours dulls every round a little more.
      echo.samples[i] += kFeedback * (echo.samples[i - lag] + echo.samples[i - lag - 1]) / 2;
    }
    add(echo, delay, kWetness);
  }
}

void Wave::loopAt(double seconds) {
  const std::size_t length = samplesIn(seconds);
  // With a length of 4 s, what sounds at 4.2 s is added at 0.2 s. The length must be at least one
  // sample, since it is the divisor; a shorter wave is padded with silence.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void Wave::save(const std::filesystem::path& file, double peak) const {
  double loudest = 0;
  for (const double sample : samples) loudest = std::max(loudest, std::abs(sample));
  if (loudest == 0) throw std::runtime_error(file.string() + ": the sound is silent");

  std::string data;
  for (const double sample : samples) {
    // A peak of 0.5 brings the loudest sample to 16384. The peak must not exceed 1, or the value
    // would not fit and would wrap. Negative values keep their two's complement low bytes.
    appendLittleEndian(data, std::lround(sample / loudest * peak * kFullScale), kSampleBytes);
  }
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << chunk("RIFF", "WAVE" + chunk("fmt ", monoFormat()) + chunk("data", data));
  // Also catches a file that could not be opened, since the stream stays failed from then on.
  if (!out.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace varnel::sound
