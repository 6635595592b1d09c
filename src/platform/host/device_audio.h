#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/host/audio.h"
#include "platform/host/streamed_sound.h"
#include "platform/io/log.h"

namespace varnel {

/// Sound through SDL's audio device: a music stream and an effect stream, mixed here. The device asks for the mix from
/// a thread of its own, which only converts and adds what the loop has decoded ahead, so that the decoders are asked
/// from the loop, without holding up the device. Without a device each sound is still opened and checked, and nothing
/// is heard. A sound whose decoder ends while it plays stops, with a line in the log.
class DeviceAudio : public Audio {
 public:
  /// What the loop decodes ahead of the device: it covers a stall of the loop that long.
  static constexpr int kAheadMs = 250;

  explicit DeviceAudio(const Log& log);
  DeviceAudio(const DeviceAudio&) = delete;
  DeviceAudio& operator=(const DeviceAudio&) = delete;
  ~DeviceAudio() override;

  /// Decodes ahead of the device, and lets go of the sounds that have ended. Once a frame.
  void poll();
  /// Whether music or an effect is still to be heard.
  bool playing() const { return music_ || effect_; }

  void playMusic(Sound track, int startMs, std::function<bool()> again) override;
  void setMusicVolume(double volume) override;
  void stopMusic() override;
  void playEffect(const Sound& effect) override;
  void stopEffect() override;

 private:
  /// Holds the device's thread off while the streams change.
  class Lock {
   public:
    explicit Lock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() { SDL_UnlockAudioDevice(device_); }

   private:
    SDL_AudioDeviceID device_;
  };

  static void mix(void* self, Uint8* into, int bytes);
  void mixInto(std::span<float> samples);
  std::size_t samplesAhead() const { return static_cast<std::size_t>(spec_.freq) * spec_.channels * kAheadMs / 1000; }
  /// Decodes until the device has `kAheadMs` ready; a failure stops the voice, with its line.
  void decodeAhead(std::unique_ptr<StreamedSound>& voice);
  /// Starts the voice, with its first samples ready, so that it is heard at once. Throws `DataError`.
  void start(std::unique_ptr<StreamedSound>& voice, std::unique_ptr<StreamedSound> next);
  /// Swaps the stream under the lock, so that the old one goes after the device has let go of it.
  void replace(std::unique_ptr<StreamedSound>& voice, std::unique_ptr<StreamedSound> next);

  const Log& log_;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};
  std::unique_ptr<StreamedSound> music_;
  float musicVolume_ = 1;
  std::unique_ptr<StreamedSound> effect_;
  /// Where the device's thread takes a stream's samples before adding them.
  std::vector<float> taken_;
};

}  // namespace varnel
