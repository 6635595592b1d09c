#include "platform/host/device_audio.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "platform/io/data_error.h"
#include "platform/io/quiet_standard_error.h"

namespace varnel {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
/// About 23 ms: an effect starts within that of being asked for.
constexpr int kBufferFrames = 1024;

}  // namespace

// A callback, not a queue fed from the loop: what is queued plays in its order, so a new effect would wait behind the
// mix already queued, or that mix would have to be thrown away and made again. Asked for as it plays, the mix takes
// each change within one buffer, and a stall of the loop costs nothing while the decoded samples last.
DeviceAudio::DeviceAudio(const Log& log) : log_(log) {
  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kChannels;
  wanted.samples = kBufferFrames;
  wanted.callback = mix;
  wanted.userdata = this;
  // The samples stay floats, which are simply added; SDL converts them if the device wants another kind.
  device_ = SDL_OpenAudioDevice(
      nullptr, 0, &wanted, &spec_,
      SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device_ == 0) return;
  taken_.resize(static_cast<std::size_t>(spec_.samples) * spec_.channels);
  SDL_PauseAudioDevice(device_, 0);
}

DeviceAudio::~DeviceAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void DeviceAudio::mix(void* self, Uint8* into, int bytes) {
  static_cast<DeviceAudio*>(self)->mixInto({reinterpret_cast<float*>(into), bytes / sizeof(float)});
}

void DeviceAudio::mixInto(std::span<float> samples) {
  std::ranges::fill(samples, 0.F);
  for (const auto& [voice, volume] : {std::pair(music_.get(), musicVolume_), std::pair(effect_.get(), 1.F)}) {
    if (!voice) continue;
    for (std::size_t done = 0; done < samples.size();) {
      const std::size_t taken = voice->take(std::span(taken_).first(std::min(taken_.size(), samples.size() - done)));
      if (taken == 0) break;
      for (std::size_t i = 0; i < taken; ++i) samples[done + i] += volume * taken_[i];
      done += taken;
    }
  }
  for (float& sample : samples) sample = std::clamp(sample, -1.F, 1.F);
}

void DeviceAudio::replace(std::unique_ptr<StreamedSound>& voice, std::unique_ptr<StreamedSound> next) {
  {
    const Lock lock(device_);
    std::swap(voice, next);
  }
}

void DeviceAudio::decodeAhead(std::unique_ptr<StreamedSound>& voice) {
  for (;;) {
    {
      const Lock lock(device_);
      if (!voice || voice->decoded() || voice->ready() >= samplesAhead()) return;
    }
    try {
      const StreamedSound::Block block = voice->decode();
      const Lock lock(device_);
      voice->put(block);
    } catch (const DataError& error) {
      log_.error(fmt::format("{}: {}; it stops", voice->name(), error.what()));
      replace(voice, nullptr);
      return;
    }
  }
}

void DeviceAudio::start(std::unique_ptr<StreamedSound>& voice, std::unique_ptr<StreamedSound> next) {
  // Its first block, outside the lock, tells a sound that no decoder finishes before it replaces the one playing.
  const StreamedSound::Block first = next->decode();
  next->put(first);
  replace(voice, std::move(next));
  decodeAhead(voice);
}

void DeviceAudio::poll() {
  if (device_ == 0) return;
  for (std::unique_ptr<StreamedSound>* voice : {&music_, &effect_}) {
    decodeAhead(*voice);
    bool finished = false;
    {
      const Lock lock(device_);
      finished = *voice && (*voice)->finished();
    }
    if (finished) replace(*voice, nullptr);
  }
}

void DeviceAudio::playMusic(Sound track, int startMs, std::function<bool()> again) {
  stopMusic();
  if (device_ == 0) {
    const SoundFile checked(track.bytes);
    return;
  }
  start(music_, std::make_unique<StreamedSound>(track, spec_, startMs, std::move(again)));
  setMusicVolume(1);
}

void DeviceAudio::setMusicVolume(double volume) {
  const Lock lock(device_);
  musicVolume_ = static_cast<float>(volume);
}

void DeviceAudio::stopMusic() { replace(music_, nullptr); }

void DeviceAudio::playEffect(const Sound& effect) {
  stopEffect();
  if (device_ == 0) {
    const SoundFile checked(effect.bytes);
    return;
  }
  start(effect_, std::make_unique<StreamedSound>(effect, spec_, 0));
}

void DeviceAudio::stopEffect() { replace(effect_, nullptr); }

}  // namespace varnel
