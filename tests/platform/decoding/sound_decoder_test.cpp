#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <sndfile.h>

#include "platform/decoding/sound_decoder.h"
#include "support/data_failure.h"
#include "support/sample_files.h"
#include "support/sound_files.h"

namespace varnel {
namespace {

using testing::Each;
using testing::FloatNear;
using testing::HasSubstr;

constexpr int kWav = SF_FORMAT_WAV;
constexpr int kOgg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
constexpr int kMp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;

/// A decoder with the bytes that it reads.
struct Decoded {
  explicit Decoded(std::string file) : bytes(std::move(file)), source(bytes), decoder(source) {}

  std::string bytes;
  MemoryBytes source;
  SoundDecoder decoder;
};

/// Every sample to the end.
std::vector<float> decoded(SoundDecoder& sound) {
  std::vector<float> samples;
  std::array<float, 1000> chunk;
  while (const std::size_t frames = sound.read(chunk)) {
    samples.insert(samples.end(), chunk.begin(), chunk.begin() + frames * sound.channels());
  }
  return samples;
}

TEST(SoundDecoder, DecodesWhatTheGameTakesFrameByFrame) {
  struct Case {
    int format, channels, rate;
    /// How near the lossy encoders come to the level.
    float within;
  };
  for (const auto [format, channels, rate, within] : {Case{kWav | SF_FORMAT_PCM_U8, 1, 8000, 0},
                                                      {kWav | SF_FORMAT_PCM_16, 2, 22050, 0},
                                                      {kWav | SF_FORMAT_PCM_24, 8, 192000, 0},
                                                      {kWav | SF_FORMAT_PCM_32, 3, 44100, 0},
                                                      {kWav | SF_FORMAT_FLOAT, 1, 48000, 0},
                                                      {SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 6, 44100, 0},
                                                      {kOgg, 2, 44100, 0.1F},
                                                      {kMp3, 1, 22050, 0.1F}}) {
    SCOPED_TRACE(testing::Message() << std::hex << format << std::dec << ' ' << channels << ' ' << rate);
    Decoded file(encodedSound(format, channels, rate, rate / 10));
    SoundDecoder& sound = file.decoder;
    EXPECT_EQ(sound.channels(), channels);
    EXPECT_EQ(sound.sampleRate(), rate);
    const std::vector<float> samples = decoded(sound);
    ASSERT_EQ(samples.size(), rate / 10 * channels);
    // The lossy encoders take a moment to reach a level from silence.
    EXPECT_THAT(std::vector(samples.end() - samples.size() / 2, samples.end()), Each(FloatNear(0.5F, within)));
  }
}

TEST(SoundDecoder, OtherSoundsAreRefusedByTheirHeader) {
  constexpr int kFlac = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
  constexpr int kOpus = SF_FORMAT_OGG | SF_FORMAT_OPUS;
  for (const auto& [bytes, reason] : {
           std::pair(encodedSound(kWav | SF_FORMAT_DOUBLE, 1, 8000, 10), "a kind of sound that the game does not take"),
           {encodedSound(kWav | SF_FORMAT_ULAW, 1, 8000, 10), "a kind of sound"},
           {encodedSound(kWav | SF_FORMAT_IMA_ADPCM, 1, 8000, 10), "a kind of sound"},
           {encodedSound(kFlac, 1, 8000, 10), "a kind of sound"},
           {encodedSound(kOpus, 1, 48000, 10), "a kind of sound"},
           {encodedSound(SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 1, 8000, 10), "a kind of sound"},
           {encodedSound(kWav | SF_FORMAT_PCM_16, 9, 8000, 10), "has not 1 to 8 channels"},
           {encodedSound(kWav | SF_FORMAT_PCM_16, 1, 7999, 10), "rate is not from 8,000 to 192,000"},
           {encodedSound(kWav | SF_FORMAT_PCM_16, 1, 192001, 10), "rate is not"},
           {fixture("hostile/bomb-wav-1hz-3kb.wav"), "rate is not"},
           {fixture("hostile/music-flac-empty-comment-null-deref.flac"), "a kind of sound"},
           {fixture("hostile/music-wav-zero-channels-sigfpe.wav"), "it is not a WAV, Ogg Vorbis or MP3 sound"},
           {fixture("hostile/bomb-mod-endless-2kb.mp3"), "it is not a WAV"},
           {fixture("hostile/id3v2-unterminated-title-heap-overread.mp3"), "it is not a WAV"},
           {encodedSound(kOgg, 1, 8000, 10).substr(0, 1000), "it is not a WAV"},
           {pngFile(1, 1, 0), "it is not a WAV"},
           {"", "it is not a WAV"},
       }) {
    EXPECT_THAT(failureOf([&] { Decoded{bytes}; }), HasSubstr(reason)) << bytes.substr(0, 4);
  }
}

TEST(SoundDecoder, StartsWhereItIsAsked) {
  for (const int format : {kWav | SF_FORMAT_PCM_16, kOgg, kMp3}) {
    const std::string bytes = encodedSound(format, 1, 8000, 8000);
    for (const auto& [startMs, left] : {std::pair(0, 8000), {250, 6000}, {999, 8}, {1000, 0}, {60000, 0}}) {
      Decoded file(bytes);
      file.decoder.seek(startMs);
      EXPECT_EQ(decoded(file.decoder).size(), left) << std::hex << format << std::dec << ' ' << startMs;
    }
  }
}

/// A tone broken by two bursts, each 10 ms of 2 kHz that begin at their peak, in a mono MP3 made from a WAV of so many
/// frames: `sounds/README.md` tells how.
struct Bursts {
  const char* file;
  int rate, frames;
  /// Where the bursts begin in the WAV.
  int first, second;
};
constexpr std::array kBursts{Bursts{"sounds/bursts-44100-cbr.mp3", 44100, 6615, 1000, 4410},
                             Bursts{"sounds/bursts-22050-vbr.mp3", 22050, 55125, 500, 44100}};

/// Where the first burst at or after `from` begins, by the first sample louder than the tone; -1 without one.
std::ptrdiff_t burstAt(const std::vector<float>& samples, std::ptrdiff_t from = 0) {
  const auto loud = std::find_if(samples.begin() + std::min<std::ptrdiff_t>(from, std::ssize(samples)), samples.end(),
                                 [](float sample) { return std::abs(sample) > 0.5F; });
  return loud == samples.end() ? -1 : loud - samples.begin();
}

// The encoder's tag gives the silence it put before the sound and after it, which a loop must not play.
TEST(SoundDecoder, AnMp3GivesTheSamplesOfItsWavAndNoMore) {
  for (const Bursts& sound : kBursts) {
    SCOPED_TRACE(sound.file);
    Decoded file(fixture(sound.file));
    ASSERT_EQ(file.decoder.sampleRate(), sound.rate);
    const std::vector<float> samples = decoded(file.decoder);
    EXPECT_EQ(samples.size(), sound.frames);
    EXPECT_NEAR(burstAt(samples), sound.first, 1);
    EXPECT_NEAR(burstAt(samples, sound.first + sound.rate / 100), sound.second, 1);
  }
}

// As a loop does: to the end, then again from a start. Right after a seek the library alone gave silence for as much
// as a burst lasts.
TEST(SoundDecoder, AnMp3GoesOnFromTheSampleWhereItIsAsked) {
  for (const Bursts& sound : kBursts) {
    SCOPED_TRACE(sound.file);
    Decoded file(fixture(sound.file));
    const std::vector<float> whole = decoded(file.decoder);
    const int secondMs = sound.second * 1000 / sound.rate;
    for (const int ms : {secondMs, secondMs - 37, 1, 0, sound.frames * 1000 / sound.rate - 5}) {
      file.decoder.seek(ms);
      const std::vector<float> pass = decoded(file.decoder);
      const auto at = static_cast<std::ptrdiff_t>(ms) * sound.rate / 1000;
      ASSERT_EQ(pass.size(), whole.size() - at) << ms;
      EXPECT_THAT(pass, testing::Pointwise(FloatNear(1e-5F), std::vector(whole.begin() + at, whole.end()))) << ms;
      if (ms == secondMs) {
        EXPECT_NEAR(burstAt(pass), 0, 1);
      }
    }
  }
}

// Its frames hold 8,064 samples: 576 of delay, the 6,615 of the sound, and 873 of padding.
TEST(SoundDecoder, AnMp3WhoseTagIsDamagedStillPlays) {
  const std::string mp3 = fixture("sounds/bursts-44100-cbr.mp3");
  // Ten bytes of header, and 118 of padding.
  const std::string id3(std::string("ID3\x04\0\0\0\0\0\x76", 10) + std::string(118, '\0'));
  struct Case {
    std::string bytes;
    std::size_t frames;
    /// Where the first burst begins.
    std::ptrdiff_t burst;
  };
  for (const auto& [bytes, frames, burst] : {
           // More delay and padding than the frames hold: every sample but the decoder's own delay of 529.
           Case{retaggedMp3(mp3, 7, 4095, 4095), 8064 - 529, 1000 + 576},
           Case{id3 + retaggedMp3(mp3, 7, 4095, 4095), 8064 - 529, 1000 + 576},
           // One frame, too few for its 3,342 bytes: as a file without a tag, whose first frame, the header's, is
           // silent.
           Case{retaggedMp3(mp3, 1, 576, 873), 9216, 1152 + 529 + 576 + 1000},
           // More frames than there are: all to the end, with the padding.
           Case{retaggedMp3(mp3, 0xFFFFFFFF, 576, 873), 8064 - 529 - 576, 1000},
       }) {
    Decoded file(bytes);
    const std::vector<float> samples = decoded(file.decoder);
    EXPECT_EQ(samples.size(), frames) << bytes.size();
    EXPECT_NEAR(burstAt(samples), burst, 1) << bytes.size();
  }
}

TEST(SoundDecoder, DamageEndsTheSoundWhereItBegins) {
  const std::string wav = encodedSound(kWav | SF_FORMAT_PCM_16, 1, 8000, 800);
  Decoded cut(wav.substr(0, wav.size() - 1000));
  EXPECT_EQ(decoded(cut.decoder).size(), 300);
  for (const int format : {kOgg, kMp3}) {
    std::string damaged = encodedSound(format, 1, 8000, 80000);
    // The headers and the end stay whole: the Ogg reader learns the length from the last page.
    for (std::size_t at = damaged.size() / 3; at < damaged.size() * 2 / 3; at += 7) damaged[at] = '\x55';
    Decoded file(damaged);
    EXPECT_LE(decoded(file.decoder).size(), 80000);
  }
}

TEST(SoundDecoder, FloatSamplesBeyondFullScaleAreClamped) {
  std::string wav = encodedSound(kWav | SF_FORMAT_FLOAT, 1, 8000, 3);
  const std::array<float, 3> wild{3.0F, -1e30F, std::numeric_limits<float>::quiet_NaN()};
  wav.replace(wav.size() - sizeof wild, sizeof wild, reinterpret_cast<const char*>(wild.data()), sizeof wild);
  Decoded file(wav);
  EXPECT_THAT(decoded(file.decoder), testing::ElementsAre(1.0F, -1.0F, 0.0F));
}

/// How often each channel's samples cross zero in the first second: twice its tone's frequency.
std::vector<int> crossingsOf(const std::string& file) {
  Decoded sound(file);
  const int channels = sound.decoder.channels();
  std::vector<float> samples(static_cast<std::size_t>(sound.decoder.sampleRate()) * channels);
  samples.resize(sound.decoder.read(samples) * channels);
  std::vector<int> crossings(channels);
  for (std::size_t at = channels; at < samples.size(); ++at) {
    crossings[at % channels] += (samples[at] < 0) != (samples[at - channels] < 0);
  }
  return crossings;
}

TEST(SoundDecoder, SixChannelsOfVorbisComeInWavsOrder) {
  const std::vector<int> wav = crossingsOf(fixture("hostile/valid-wav-5.1-channels.wav"));
  const std::vector<int> ogg = crossingsOf(fixture("hostile/valid-ogg-5.1-channels.ogg"));
  // One tone to a channel, each its own, in the order of WAV's channels.
  constexpr std::array kTones{300, 500, 700, 60, 900, 1100};
  ASSERT_EQ(wav.size(), kTones.size());
  ASSERT_EQ(ogg.size(), kTones.size());
  for (std::size_t channel = 0; channel < kTones.size(); ++channel) {
    EXPECT_NEAR(wav[channel], 2 * kTones[channel], 10) << channel;
    EXPECT_NEAR(ogg[channel], 2 * kTones[channel], 10) << channel;
  }
}

}  // namespace
}  // namespace varnel
