#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>
#include <sndfile.h>

#include "platform/host/device_audio.h"
#include "platform/io/data_error.h"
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

TEST(DeviceAudio, WithOrWithoutADeviceWhatIsNoSoundIsRefused) {
  for (const char* driver : {"dummy", "none at all"}) {
    DeviceAudio audio = audioFrom(driver);
    EXPECT_THROW(audio.playMusic({"a", "RIFF and no more"}, 0, [] {}), DataError) << driver;
    EXPECT_THROW(audio.playEffect({"b", fixture("hostile/bomb-wav-1hz-3kb.wav")}), DataError) << driver;
  }
}

}  // namespace
}  // namespace varnel
