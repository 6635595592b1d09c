#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include "platform/host/device_audio.h"
#include "platform/io/data_error.h"
#include "platform/io/decoder_process.h"
#include "platform/io/files.h"
#include "support/data_failure.h"
#include "support/sample_files.h"
#include "support/sound_files.h"
#include "support/temp_folder.h"

namespace varnel {
namespace {

using Clock = std::chrono::steady_clock;

const Log kNoLines([](std::string_view line) { ADD_FAILURE() << line; });

/// The dummy driver takes the mix at a real device's pace, with no sound card.
DeviceAudio& audioFrom(const char* driver, std::optional<DeviceAudio>& audio) {
  setenv("SDL_AUDIODRIVER", driver, 1);
  return audio.emplace(kNoLines);
}

const Audio::Failed kNoFailure = [](const std::string& reason) { ADD_FAILURE() << reason; };

/// Polls as the loop does, until `done` or five seconds have passed.
template <class Done>
void pollUntil(DeviceAudio& audio, Done done) {
  const Clock::time_point start = Clock::now();
  while (!done() && Clock::now() - start < std::chrono::seconds(5)) {
    audio.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

Sound soundOf(std::string name, std::string bytes) {
  return {std::move(name), std::make_shared<const HeldBytes>(std::move(bytes))};
}

/// Ends the test program, failed, unless it is let go of within the time allowed: a frozen audio would otherwise hold
/// up the whole run, and it cannot be destroyed.
class Watchdog {
 public:
  Watchdog(std::chrono::seconds allowed, std::string frozen)
      : thread_([this, allowed, frozen = std::move(frozen)] {
          std::unique_lock lock(mutex_);
          if (changed_.wait_for(lock, allowed, [this] { return done_; })) return;
          std::fprintf(stderr, "error: %s did not end within %lld s\n", frozen.c_str(),
                       static_cast<long long>(allowed.count()));
          std::_Exit(EXIT_FAILURE);
        }) {}
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  ~Watchdog() {
    {
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool done_ = false;
  std::thread thread_;
};

TEST(DeviceAudio, ATrackEndsWhenItHasBeenHeardUnlessItIsToPlayAgain) {
  std::optional<DeviceAudio> device;
  DeviceAudio& audio = audioFrom("dummy", device);
  const Sound halfASecond = soundOf("a", encodedSound(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 4000));
  int passes = 0;
  const Clock::time_point start = Clock::now();
  audio.playMusic(
      halfASecond, 0, [&] { return ++passes < 3; }, kNoFailure);
  audio.playEffect(halfASecond, kNoFailure);
  pollUntil(audio, [&] { return !audio.playing(); });
  EXPECT_EQ(passes, 3);
  // Decoded in a moment, but heard only as the device takes it, three passes one after the other.
  EXPECT_GT(Clock::now() - start, std::chrono::milliseconds(1400));
}

// The loop changes a channel under the audio's lock and the device's, while the audio's thread lets go of an effect
// that the device has taken to its end. Each time an effect ends, the loop here is busy with the music: starting it
// over and over, a pass of two milliseconds that asks the loop whether to go on, or starting and stopping it.
TEST(DeviceAudio, AnEffectThatEndsWhileTheLoopChangesTheMusicHoldsNeitherUp) {
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);  // SDL's driver that writes the mix to a file, at a real device's pace.
  const Sound effect = soundOf("e", encodedSound(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, 88));
  const Sound track = soundOf("m", encodedSound(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, 88));
  const std::function<bool()> onAndOn = [] { return true; };
  const Watchdog watchdog(std::chrono::seconds(15), "the audio, with effects ending while the music changed,");
  std::optional<DeviceAudio> device;
  DeviceAudio& audio = audioFrom("disk", device);
  for (const bool stops : {false, true}) {
    const Clock::time_point end = Clock::now() + std::chrono::seconds(2);
    while (Clock::now() < end) {
      audio.playEffect(effect, kNoFailure);
      // Longer than a buffer of the device, so that it takes the effect to its end meanwhile.
      for (const Clock::time_point frame = Clock::now() + std::chrono::milliseconds(40); Clock::now() < frame;) {
        audio.playMusic(track, 0, onAndOn, kNoFailure);
        if (stops) audio.stopMusic();
        audio.poll();
      }
    }
  }
  audio.stopMusic();
  audio.playEffect(effect, kNoFailure);
  pollUntil(audio, [&] { return !audio.playing(); });
  EXPECT_FALSE(audio.playing());
  // Idle as it ends, for the tests that follow in this program: the end interrupts the sounds' decoder while the
  // audio's thread may wait for it, which would cost the next request to it.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

TEST(StreamedSound, EveryCountOfChannelsAndEveryRateTakenIsConvertedForTheDevice) {
  SDL_AudioSpec device{};
  device.freq = 44100;
  device.format = AUDIO_F32SYS;
  device.channels = 2;
  for (int channels = 1; channels <= SoundFile::kMostChannels; ++channels) {
    for (const int rate : {8000, 11025, 192000}) {
      StreamedSound sound(soundOf("a", encodedSound(SF_FORMAT_WAV | SF_FORMAT_FLOAT, channels, rate, rate / 10)),
                          device, 0);
      std::vector<float> samples(44100);
      while (!sound.decoded()) sound.put(sound.decode());
      std::size_t taken = 0;
      while (const std::size_t more = sound.take(std::span(samples).subspan(taken))) taken += more;
      const auto heard =
          std::ranges::count_if(std::span(samples).first(taken), [](float sample) { return sample > 0.25F; });
      EXPECT_NEAR(heard, 4410 * 2, 8) << channels << ' ' << rate;
      EXPECT_TRUE(sound.finished()) << channels << ' ' << rate;
    }
  }
}

TEST(StreamedSound, ALoopedTrackGoesOnFromItsStartWithNoGap) {
  SDL_AudioSpec device{};
  device.freq = 8000;
  device.format = AUDIO_F32SYS;
  device.channels = 1;
  const std::string tenthOfASecond = encodedSound(SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 8000, 800);
  for (const int startMs : {0, 50}) {
    int passes = 0;
    StreamedSound sound(soundOf("a", tenthOfASecond), device, startMs, [&] { return ++passes < 3; });
    while (!sound.decoded()) sound.put(sound.decode());
    std::vector<float> samples(8000);
    std::size_t taken = 0;
    while (const std::size_t more = sound.take(std::span(samples).subspan(taken))) taken += more;
    // The first pass from the start position, then two more from there, one after the other; silence only after.
    const std::size_t heard = (800 - startMs * 8) * 3;
    ASSERT_GE(taken, heard) << startMs;
    EXPECT_EQ(std::ranges::count_if(std::span(samples).first(heard), [](float sample) { return sample > 0.25F; }),
              heard)
        << startMs;
    EXPECT_EQ(std::ranges::count_if(std::span(samples).subspan(heard, taken - heard),
                                    [](float sample) { return sample > 0.25F; }),
              0)
        << startMs;
  }
}

TEST(StreamedSound, AResampledLoopKeepsEveryFrameOfEachPass) {
  SDL_AudioSpec device{};
  device.freq = 44100;
  device.format = AUDIO_F32SYS;
  device.channels = 2;
  for (const auto& [channels, rate] : {std::pair{2, 48000}, std::pair{8, 192000}, std::pair{1, 32000}}) {
    int passes = 0;
    // A second a pass.
    StreamedSound sound(soundOf("a", encodedSound(SF_FORMAT_WAV | SF_FORMAT_FLOAT, channels, rate, rate)), device, 0,
                        [&] { return ++passes < 3; });
    std::vector<float> samples(device.freq * device.channels * 4);
    std::size_t taken = 0;
    while (!sound.decoded()) {
      sound.put(sound.decode());
      while (const std::size_t more = sound.take(std::span(samples).subspan(taken))) taken += more;
    }
    while (const std::size_t more = sound.take(std::span(samples).subspan(taken))) taken += more;
    const auto heard =
        std::ranges::count_if(std::span(samples).first(taken), [](float sample) { return sample > 0.25F; });
    EXPECT_NEAR(heard, 3 * device.freq * device.channels, 2 * device.channels) << channels << ' ' << rate;
  }
}

/// A second of a sine at full swing, in stereo at 44.1 kHz: its largest step between two samples is 2 pi hz / 44100.
Sound sine(double hz) {
  std::vector<float> samples;
  for (int frame = 0; frame < 44100; ++frame) {
    const auto sample = static_cast<float>(std::sin(2 * std::numbers::pi * hz * frame / 44100));
    samples.insert(samples.end(), {sample, sample});
  }
  return soundOf("sine", encodedSound(SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 44100, samples));
}

/// Polls as the loop does, for so long.
void hold(DeviceAudio& audio, int ms) {
  const Clock::time_point until = Clock::now() + std::chrono::milliseconds(ms);
  while (Clock::now() < until) {
    audio.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

/// The largest step between two samples of one channel in what the device was given while `play` played.
template <class Play>
float largestStepHeard(Play play) {
  const TempFolder folder;
  const std::string recording = (folder.path() / "heard.raw").string();
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  {
    std::optional<DeviceAudio> device;
    play(audioFrom("disk", device));
  }
  unsetenv("SDL_DISKAUDIOFILE");
  const std::string bytes = readFile(recording);
  std::vector<float> heard(bytes.size() / sizeof(float));
  std::memcpy(heard.data(), bytes.data(), heard.size() * sizeof(float));
  EXPECT_GT(heard.size(), 44100U);
  float largest = 0;
  for (std::size_t at = 2; at < heard.size(); ++at) largest = std::max(largest, std::abs(heard[at] - heard[at - 2]));
  return largest;
}

const std::function<bool()> kOnAndOn = [] { return true; };

TEST(DeviceAudio, TheMusicNeverJumpsWhereItStartsSwitchesStopsOrComesBackOn) {
  const float largest = largestStepHeard([](DeviceAudio& audio) {
    audio.playMusic(sine(300), 0, kOnAndOn, kNoFailure);
    hold(audio, 300);
    audio.playMusic(sine(330), 250, kOnAndOn, kNoFailure);
    hold(audio, 300);
    audio.setMusicVolume(0);
    hold(audio, 100);
    audio.setMusicVolume(1);
    hold(audio, 100);
    audio.stopMusic();
    hold(audio, 150);
  });
  // The sine's own step is 0.047, and the gain's a few thousandths.
  EXPECT_LT(largest, 0.056F);
  EXPECT_GT(largest, 0.04F);
}

// The device takes the mix a buffer at a time, so a track that has given way may not have faded at all when the next
// one has opened and gives way to a third: each fades out all the same.
TEST(DeviceAudio, TheMusicNeverJumpsWhenTracksGiveWayOneAfterAnotherInABuffer) {
  const float largest = largestStepHeard([](DeviceAudio& audio) {
    for (int round = 0; round < 8; ++round) {
      audio.playMusic(sine(300), 0, kOnAndOn, kNoFailure);
      hold(audio, 100);
      audio.playMusic(sine(330), 0, kOnAndOn, kNoFailure);
      hold(audio, 3);
      audio.playMusic(sine(360), 0, kOnAndOn, kNoFailure);
      hold(audio, 100);
    }
    audio.stopMusic();
    hold(audio, 50);
  });
  // The 360 Hz sine's own step is 0.051.
  EXPECT_LT(largest, 0.056F);
}

TEST(DeviceAudio, AVoiceWhoseDecoderEndsStopsWithOneLine) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::vector<std::string> lines;
  const Log log([&](std::string_view line) { lines.emplace_back(line); });
  DeviceAudio audio(log);
  audio.playMusic(
      soundOf("long.ogg", fixture("hostile/bomb-ogg-1h-silence.ogg")), 0, [] { return true; }, kNoFailure);
  DecoderProcess& sounds = *Decoders::ofProcess().decoderOf(DecoderRole::Sounds);
  pollUntil(audio, [&] { return sounds.child().has_value(); });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(audio.playing());
  kill(sounds.child().value(), SIGKILL);
  pollUntil(audio, [&] { return !audio.playing(); });
  audio.poll();
  EXPECT_FALSE(audio.playing());
  EXPECT_THAT(lines, testing::ElementsAre(testing::MatchesRegex(
                         "error: long\\.ogg: its decoder (was ended by SIGKILL \\(Killed\\)|has ended); it stops")));
}

TEST(DeviceAudio, AnEffectThatEndsItsDecoderLeavesTheMusicPlaying) {
  std::optional<DeviceAudio> device;
  DeviceAudio& audio = audioFrom("dummy", device);
  audio.playMusic(
      soundOf("long.ogg", fixture("hostile/bomb-ogg-1h-silence.ogg")), 0, [] { return true; }, kNoFailure);
  std::string failure;
  audio.playEffect(soundOf("crash", fixture("hostile/vorbis-huge-codebook-stack-overflow.ogg")),
                   [&](const std::string& reason) { failure = reason; });
  pollUntil(audio, [&] { return !failure.empty(); });
  EXPECT_THAT(failure, testing::HasSubstr("its decoder"));  // Under the sanitizers it reports the overflow and exits.
  for (int frame = 0; frame < 40; ++frame) {
    audio.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(audio.playing());
}

TEST(DeviceAudio, WithOrWithoutADeviceWhatIsNoSoundIsRefused) {
  for (const char* driver : {"dummy", "none at all"}) {
    std::optional<DeviceAudio> device;
    DeviceAudio& audio = audioFrom(driver, device);
    std::vector<std::string> failures;
    const auto failed = [&](const std::string& reason) { failures.push_back(reason); };
    audio.playMusic(soundOf("a", "RIFF and no more"), 0, nullptr, failed);
    pollUntil(audio, [&] { return failures.size() == 1; });
    audio.playEffect(soundOf("b", fixture("hostile/bomb-wav-1hz-3kb.wav")), failed);
    pollUntil(audio, [&] { return failures.size() == 2; });
    EXPECT_EQ(failures.size(), 2) << driver;
    EXPECT_FALSE(audio.playing()) << driver;
  }
}

}  // namespace
}  // namespace varnel
