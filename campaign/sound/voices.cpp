/*
 * Builds each note sample by sample from sines and filtered noise. Bells and strings go through
 * struck, which lays separately decaying sines over each other; winds go through blown, which
 * drives all harmonics from one phase and adds breath. Samplers that keep a phase or a Noise rely
 * on Wave::of calling them once per sample and in order, because each call moves that state on by
 * one sample.
 */
#include "sound/voices.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "art/canvas/random.h"

namespace varnel::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// From 1 down to a hundredth at `seconds`.
double decay(double time, double seconds) { return std::exp(-4.6 * time / seconds); }

double rise(double time, double seconds) { return std::clamp(time / seconds, 0.0, 1.0); }

/// White noise with what lies above a pitch taken out.
class Noise {
 public:
  // Each call moves the level a share of the way to a new random value. At 1200 Hz the share is
  // about 0.29; a lower pitch makes it smaller and the noise duller.
  double below(double hertz) {
    level_ += (1 - std::exp(-kTurn * hertz / kSampleRate)) * (random_.between(-1, 1) - level_);
    return level_;
  }

 private:
  art::Random random_{1};
  double level_ = 0;
};

struct Overtone {
  double ratio;
  double level;
  // A multiple of the note's length, not a time of its own.
  double seconds;
};

Wave struck(double hertz, double seconds, std::initializer_list<Overtone> overtones) {
  constexpr double kAttackSeconds = 0.003;
  Wave wave;
  for (const Overtone& overtone : overtones) {
    const double pitch = hertz * overtone.ratio;
    // A sine at or above half the sample rate would fold back to a false lower pitch. At 1760 Hz
    // the zither's 7.04 overtone, about 12390 Hz, exceeds 11025 and is left out.
    if (pitch >= kSampleRate / 2.0) continue;
    const auto sampleAt = [&](double time) {
      return std::sin(kTurn * pitch * time) * rise(time, kAttackSeconds) * decay(time, seconds * overtone.seconds);
    };
    wave.add(Wave::of(seconds * overtone.seconds, sampleAt), 0, overtone.level);
  }
  return wave;
}

/// The player slides up into the note, and lets a long one waver.
Wave blown(double hertz, double seconds, double breath, std::initializer_list<double> harmonics) {
  constexpr double kWaverHertz = 5.2;
  constexpr double kSwellSeconds = 0.05;
  Noise noise;
  double phase = 0;
  return Wave::of(seconds + kSwellSeconds, [&](double time) {
    const double waver = 0.007 * rise(time - 0.2, 0.4) * std::sin(kTurn * kWaverHertz * time);
    // The phase is summed because the pitch changes: multiplying the current pitch by the time
    // would make the wave jump. The note starts 3% flat, so 440 Hz begins near 427.
    phase += kTurn * hertz * (1 + waver - 0.03 * decay(time, 0.1)) / kSampleRate;
    double sample = breath * noise.below(2 * hertz);
    for (int number = 1; const double level : harmonics) sample += level * std::sin(phase * number++);
    // The release is centred on `seconds`: it starts 0.05 s earlier, is half way down there and
    // ends 0.05 s later.
    return sample * rise(time, kSwellSeconds) * rise(seconds + kSwellSeconds - time, 2 * kSwellSeconds);
  });
}

}  // namespace

Wave zither(double hertz, double seconds) {
  return struck(
      hertz, seconds + 1.4,
      {{1, 0.6, 1}, {2, 0.4, 0.7}, {3.003, 0.25, 0.45}, {4.008, 0.14, 0.3}, {5.02, 0.1, 0.2}, {7.04, 0.06, 0.1}});
}

Wave flute(double hertz, double seconds) { return blown(hertz, seconds, 0.1, {0.6, 0.18, 0.1, 0.03}); }

Wave horn(double hertz, double seconds) { return blown(hertz, seconds, 0.04, {0.4, 0.36, 0.28, 0.18, 0.1, 0.06}); }

Wave drum(double hertz, double seconds) {
  const double ring = seconds + 0.2;
  double phase = 0;
  Wave skin = Wave::of(ring, [&](double time) {
    // The pitch starts at twice `hertz` and has nearly settled after 0.08 s.
    phase += kTurn * hertz * (1 + decay(time, 0.08)) / kSampleRate;
    return std::sin(phase) * decay(time, ring);
  });
  return skin.add(burst(1200, 0.06), 0, 0.8);
}

Wave gong(double hertz, double /*seconds*/) {
  return struck(
      hertz, 5,
      {{1, 0.5, 1}, {1.012, 0.3, 1}, {1.52, 0.3, 0.8}, {2.09, 0.25, 0.6}, {2.97, 0.2, 0.5}, {4.31, 0.1, 0.3}});
}

Wave clang(double hertz, double seconds) {
  return struck(hertz, seconds, {{1, 0.5, 1}, {1.47, 0.3, 0.8}, {2.76, 0.3, 0.6}, {4.1, 0.15, 0.4}});
}

Wave rush(double fromHertz, double toHertz, double seconds) {
  Noise upper;
  Noise lower;
  return Wave::of(seconds, [&](double time) {
    const double hertz = std::lerp(fromHertz, toHertz, time / seconds);
    // Both noises start from the same seed, so subtracting the lower one leaves mainly the band
    // between half the pitch and the pitch.
    return (upper.below(hertz) - lower.below(hertz / 2)) * std::pow(std::sin(std::numbers::pi * time / seconds), 2);
  });
}

Wave burst(double hertz, double seconds) {
  Noise noise;
  return Wave::of(seconds, [&](double time) { return noise.below(hertz) * decay(time, seconds); });
}

}  // namespace varnel::sound
