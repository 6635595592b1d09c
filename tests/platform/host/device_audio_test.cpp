#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <sndfile.h>

#include "platform/host/device_audio.h"
#include "platform/io/data_error.h"
#include "support/sample_files.h"
#include "support/sound_files.h"

namespace varnel {
namespace {

using Clock = std::chrono::steady_clock;

const Log kNoLines([](std::string_view line) { ADD_FAILURE() << line; });

/// The dummy driver takes the mix at a real device's pace, with no sound card.
DeviceAudio& audioFrom(const char* driver, std::optional<DeviceAudio>& audio) {
  setenv("SDL_AUDIODRIVER", driver, 1);
  return audio.emplace(kNoLines);
}

Sound soundOf(std::string name, std::string bytes) {
  return {std::move(name), std::make_shared<const HeldBytes>(std::move(bytes))};
}

TEST(DeviceAudio, ATrackEndsWhenItHasBeenHeardUnlessItIsToPlayAgain) {
  std::optional<DeviceAudio> device;
  DeviceAudio& audio = audioFrom("dummy", device);
  const Sound halfASecond = soundOf("a", encodedSound(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 4000));
  int passes = 0;
  const Clock::time_point start = Clock::now();
  audio.playMusic(halfASecond, 0, [&] { return ++passes < 3; });
  audio.playEffect(halfASecond);
  while (audio.playing() && Clock::now() - start < std::chrono::seconds(5)) {
    audio.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(passes, 3);
  // Decoded in a moment, but heard only as the device takes it, three passes one after the other.
  EXPECT_GT(Clock::now() - start, std::chrono::milliseconds(1400));
}

TEST(StreamedSound, EveryCountOfChannelsAndEveryRateTakenIsConvertedForTheDevice) {
  SDL_AudioSpec device{};
  device.freq = 44100;
  device.format = AUDIO_F32SYS;
  device.channels = 2;
  for (int channels = 1; channels <= SoundFile::kMostChannels; ++channels) {
    for (const int rate : {8000, 11025, 192000}) {
      StreamedSound sound("a", soundOf("a", encodedSound(SF_FORMAT_WAV | SF_FORMAT_FLOAT, channels, rate, rate / 10)),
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

TEST(DeviceAudio, WithOrWithoutADeviceWhatIsNoSoundIsRefused) {
  for (const char* driver : {"dummy", "none at all"}) {
    std::optional<DeviceAudio> device;
    DeviceAudio& audio = audioFrom(driver, device);
    EXPECT_THROW(audio.playMusic(soundOf("a", "RIFF and no more"), 0, nullptr), DataError) << driver;
    EXPECT_THROW(audio.playEffect(soundOf("b", fixture("hostile/bomb-wav-1hz-3kb.wav"))), DataError) << driver;
  }
}

}  // namespace
}  // namespace varnel
