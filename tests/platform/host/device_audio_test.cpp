#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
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

/// The dummy driver takes the mix at a real device's pace, with no sound card.
DeviceAudio audioFrom(const char* driver) {
  setenv("SDL_AUDIODRIVER", driver, 1);
  return {};
}

TEST(DeviceAudio, ATrackEndsWhenItHasBeenHeard) {
  DeviceAudio audio = audioFrom("dummy");
  const std::string halfASecond = encodedSound(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 4000);
  bool ended = false;
  const Clock::time_point start = Clock::now();
  audio.playMusic({"a", halfASecond}, 0, [&] { ended = true; });
  audio.playEffect({"b", halfASecond});
  while (!ended && Clock::now() - start < std::chrono::seconds(5)) {
    audio.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(ended);
  // Decoded in a moment, but heard only as the device takes it.
  EXPECT_GT(Clock::now() - start, std::chrono::milliseconds(400));
}

TEST(StreamedSound, EveryCountOfChannelsAndEveryRateTakenIsConvertedForTheDevice) {
  SDL_AudioSpec device{};
  device.freq = 44100;
  device.format = AUDIO_F32SYS;
  device.channels = 2;
  for (int channels = 1; channels <= SoundFile::kMostChannels; ++channels) {
    for (const int rate : {8000, 11025, 192000}) {
      StreamedSound sound(encodedSound(SF_FORMAT_WAV | SF_FORMAT_FLOAT, channels, rate, rate / 10), device, 0);
      std::vector<float> samples(44100);
      sound.decodeAhead(samples.size());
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
    DeviceAudio audio = audioFrom(driver);
    EXPECT_THROW(audio.playMusic({"a", "RIFF and no more"}, 0, [] {}), DataError) << driver;
    EXPECT_THROW(audio.playEffect({"b", fixture("hostile/bomb-wav-1hz-3kb.wav")}), DataError) << driver;
  }
}

}  // namespace
}  // namespace varnel
