#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

#include "platform/host/audio.h"
#include "platform/host/streamed_sound.h"
#include "platform/io/log.h"

namespace varnel {

/// Sound through SDL's audio device: a music stream and an effect stream, mixed here. A thread of the audio's own opens
/// each sound and decodes it ahead of the device, so that the loop never waits for a decoder; the device's own thread
/// only converts and adds what has been decoded. Without a device each sound is still opened and checked, and nothing
/// is heard. A sound whose decoder ends while it plays, or gives its samples slower than they play, stops, with a line
/// in the log.
class DeviceAudio : public Audio {
 public:
  /// What is decoded ahead of the device: it covers a stall of the decoder that long.
  static constexpr int kAheadMs = 250;

  explicit DeviceAudio(const Log& log);
  DeviceAudio(const DeviceAudio&) = delete;
  DeviceAudio& operator=(const DeviceAudio&) = delete;
  ~DeviceAudio() override;

  /// On the loop, once a frame: tells what has failed, and answers whether the music plays on.
  void poll();
  /// Whether music or an effect is still to be heard, or about to be.
  bool playing() const;

  void playMusic(Sound track, int startMs, std::function<bool()> again, Failed failed) override;
  void setMusicVolume(double volume) override;
  void stopMusic() override;
  void playEffect(const Sound& effect, Failed failed) override;
  void stopEffect() override;

 private:
  enum Slot { kMusic, kEffect };

  /// Holds the device's thread off while the streams change. The innermost lock: see `mutex_`.
  class Lock {
   public:
    explicit Lock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() { SDL_UnlockAudioDevice(device_); }

   private:
    SDL_AudioDeviceID device_;
  };

  struct Request {
    Sound sound;
    int startMs = 0;
    bool loops = false;
    Failed failed;
  };

  /// What the loop and the audio's thread share of a channel, under `mutex_`.
  struct Channel {
    /// Counts the plays and stops, so that the audio's thread knows whether its voice is still wanted.
    std::uint64_t ticket = 0;
    std::optional<Request> request;
    bool heard = false;
    /// While the end of a pass waits for the loop's answer whether to play on.
    bool asking = false;
    std::optional<bool> answer;
  };

  /// A voice that the audio's thread decodes; the device's thread reads it through `mixing_`.
  struct Voice {
    std::unique_ptr<StreamedSound> sound;
    std::uint64_t ticket = 0;
    /// How far the decoder has fallen behind the sound, over the blocks so far.
    double lagMs = 0;
  };

  struct Failure {
    Failed failed;
    std::string reason;
  };

  static void mix(void* self, Uint8* into, int bytes);
  void mixInto(std::span<float> samples);
  /// Adds what the voice has ready, its gain going a step a frame from `gain` to `target`, and gives the gain it has
  /// come to.
  float add(StreamedSound* voice, std::span<float> samples, float gain, float target, float step);
  /// How long the music's gain takes to go from nothing to full, or back: 5 ms.
  float rampFrames() const { return static_cast<float>(spec_.freq) * 5 / 1000; }
  std::size_t samplesAhead() const { return static_cast<std::size_t>(spec_.freq) * spec_.channels * kAheadMs / 1000; }

  /// Starts the request on the channel, or with none, stops it.
  void play(Slot slot, std::optional<Request> request);
  /// The audio's thread.
  void decodeAll();
  void serve(Slot slot);
  void open(Slot slot, Request request, std::uint64_t ticket);
  /// Decodes until the device has `kAheadMs` ready.
  void decodeAhead(Slot slot);
  /// Decodes the voice's next block, keeping count of how far it falls behind. Throws `DataError`.
  StreamedSound::Block decodeTimed(Voice& voice);
  /// Lets the voice go, no longer heard; with a reason, it stops with that line.
  void retire(Slot slot, const std::string& reason = {});
  /// Lets go of the music that has faded out.
  void letFadedGo();
  /// Under the device's lock: puts the voices of `fadingVoices_` that still fade out first, and gives how many they
  /// are. The rest are let go of once the lock is free.
  std::size_t sortOutFaded();
  /// Under the device's lock: the music that gave way fades out from the gain it had.
  void fadeOut(StreamedSound* sound, float gain);
  /// Under the device's lock.
  bool isFading(const StreamedSound* sound) const;
  /// Asked by the voice at the end of a pass, from the audio's thread.
  bool askAgain(Slot slot);

  const Log& log_;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};

  // One order of locks: `mutex_` first, then the device's (`Lock`), which is innermost. A thread that holds the
  // device's lock takes no other and waits for nothing: SDL's thread holds it through `mix`, which only adds what has
  // been decoded, and the audio's thread reads and fills the streams under it, and lets go before it decodes or takes
  // `mutex_`. Under `mutex_` alone, `changed_` is waited on: by the audio's thread between its rounds, and in
  // `askAgain` for the loop's answer, which `poll`, any play or stop on the channel and the destructor each end. Under
  // `mutex_` a thread waits for nothing but the device's lock; the destructor only signals the sounds' decoder there.
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::array<Channel, 2> channels_;
  std::vector<Failure> failures_;
  bool stopping_ = false;
  /// While the audio's thread may be waiting for the sounds' decoder.
  bool serving_ = false;
  /// On the loop only.
  std::function<bool()> again_;

  /// A track that was stopped or replaced, while it fades out, and its gain.
  struct Fading {
    StreamedSound* sound = nullptr;
    float gain = 0;
  };

  /// On the audio's thread only.
  std::array<Voice, 2> voices_;
  /// Keeps what `fading_` plays until it has faded out.
  std::vector<std::unique_ptr<StreamedSound>> fadingVoices_;
  /// Under the device's lock.
  std::array<StreamedSound*, 2> mixing_{};
  float musicVolume_ = 1;
  /// The music's gain as it is heard, on its way to `musicVolume_`.
  float musicGain_ = 0;
  /// The tracks that have given way within a buffer of the device, which may not have mixed any of their fade yet.
  /// Should more give way before it has, the quietest is cut short.
  std::array<Fading, 4> fading_{};
  /// Where the device's thread takes a stream's samples before adding them.
  std::vector<float> taken_;

  /// Last, so that it has ended before the rest goes.
  std::thread thread_;
};

}  // namespace varnel
