#include "platform/host/device_audio.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/io/data_error.h"
#include "platform/io/decoder_process.h"
#include "platform/io/quiet_standard_error.h"
#include "platform/io/sound_file.h"

namespace varnel {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
/// About 23 ms: an effect starts within that of being asked for.
constexpr int kBufferFrames = 1024;
/// How often the audio's thread looks whether the device wants more, a fraction of what is decoded ahead.
constexpr std::chrono::milliseconds kTopUpEvery{10};

using Clock = std::chrono::steady_clock;

}  // namespace

// A callback, not a queue fed from the loop: what is queued plays in its order, so a new effect would wait behind the
// mix already queued, or that mix would have to be thrown away and made again. Asked for as it plays, the mix takes
// each change within one buffer, and a stall of the decoder costs nothing while the decoded samples last.
DeviceAudio::DeviceAudio(const Log& log) : log_(log) {
  {
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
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
    }
  }
  if (device_ != 0) {
    taken_.resize(static_cast<std::size_t>(spec_.samples) * spec_.channels);
    // As many as fade, and the one being let go of: keeping it, under the locks, then takes no allocation.
    fadingVoices_.reserve(fading_.size() + 1);
    SDL_PauseAudioDevice(device_, 0);
  }
  thread_ = std::thread([this] { decodeAll(); });
}

// The sounds' decoder is halted first, so that the audio's thread, if it waits for it, ends at once, rather than open
// the other channel's sound again in another child.
DeviceAudio::~DeviceAudio() {
  std::optional<DecoderProcess::Halt> halt;
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    DecoderProcess* child = Decoders::ofProcess().decoderOf(DecoderRole::Sounds);
    if (child && serving_) halt.emplace(*child);
  }
  changed_.notify_all();
  thread_.join();
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void DeviceAudio::mix(void* self, Uint8* into, int bytes) {
  static_cast<DeviceAudio*>(self)->mixInto({reinterpret_cast<float*>(into), bytes / sizeof(float)});
}

// The music's gain moves a step a frame towards where it is going, so that it never jumps: not when it starts or
// comes back on, nor when it stops or gives way to another track, which fades out the while.
void DeviceAudio::mixInto(std::span<float> samples) {
  std::ranges::fill(samples, 0.F);
  const float step = 1.F / rampFrames();
  musicGain_ = add(mixing_[kMusic], samples, musicGain_, musicVolume_, step);
  for (Fading& fading : fading_) {
    fading.gain = add(fading.sound, samples, fading.gain, 0, step);
    if (fading.sound && (fading.gain <= 0 || fading.sound->ready() == 0)) fading = {};
  }
  add(mixing_[kEffect], samples, 1, 1, step);
  for (float& sample : samples) sample = std::clamp(sample, -1.F, 1.F);
}

float DeviceAudio::add(StreamedSound* voice, std::span<float> samples, float gain, float target, float step) {
  if (!voice) return gain;
  const auto channels = static_cast<std::size_t>(spec_.channels);
  for (std::size_t done = 0; done < samples.size();) {
    const std::size_t taken = voice->take(std::span(taken_).first(std::min(taken_.size(), samples.size() - done)));
    if (taken == 0) break;
    for (std::size_t i = 0; i < taken; ++i) {
      if (i % channels == 0) gain = gain < target ? std::min(gain + step, target) : std::max(gain - step, target);
      samples[done + i] += gain * taken_[i];
    }
    done += taken;
  }
  return gain;
}

void DeviceAudio::poll() {
  std::vector<Failure> failures;
  bool asked = false;
  {
    const std::lock_guard lock(mutex_);
    failures.swap(failures_);
    asked = channels_[kMusic].asking && !channels_[kMusic].answer;
  }
  if (asked) {
    const bool again = again_ && again_();
    {
      const std::lock_guard lock(mutex_);
      channels_[kMusic].answer = again;
    }
    changed_.notify_all();
  }
  for (Failure& failure : failures) {
    if (failure.failed) {
      failure.failed(failure.reason);
    } else {
      log_.error(failure.reason);
    }
  }
}

bool DeviceAudio::playing() const {
  const std::lock_guard lock(mutex_);
  return channels_[kMusic].heard || channels_[kEffect].heard;
}

// What played on the channel falls silent at once; the audio's thread lets go of it.
void DeviceAudio::play(Slot slot, std::optional<Request> request) {
  {
    const std::lock_guard lock(mutex_);
    Channel& channel = channels_[slot];
    // A stop where nothing is heard or about to be changes nothing, and no pass there waits for an answer: a script
    // may stop a silent channel hundreds of times a frame, and waking the audio's thread for each would take the frame.
    if (!request && !channel.heard) return;
    ++channel.ticket;
    channel.heard = request.has_value();
    channel.request = std::move(request);
    const Lock device(device_);
    if (slot == kMusic) {
      // What was heard fades out, and what comes fades in.
      if (mixing_[kMusic]) fadeOut(mixing_[kMusic], musicGain_);
      musicGain_ = 0;
    }
    mixing_[slot] = nullptr;
  }
  changed_.notify_all();
}

void DeviceAudio::playMusic(Sound track, int startMs, std::function<bool()> again, Failed failed) {
  again_ = std::move(again);
  play(kMusic, Request{std::move(track), startMs, true, std::move(failed)});
  setMusicVolume(1);
}

void DeviceAudio::setMusicVolume(double volume) {
  const Lock lock(device_);
  musicVolume_ = static_cast<float>(volume);
}

void DeviceAudio::stopMusic() { play(kMusic, std::nullopt); }

void DeviceAudio::playEffect(const Sound& effect, Failed failed) {
  play(kEffect, Request{effect, 0, false, std::move(failed)});
}

void DeviceAudio::stopEffect() { play(kEffect, std::nullopt); }

void DeviceAudio::decodeAll() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    serving_ = true;
    lock.unlock();
    for (const Slot slot : {kMusic, kEffect}) serve(slot);
    letFadedGo();
    lock.lock();
    serving_ = false;
    changed_.wait_for(lock, kTopUpEvery,
                      [this] { return stopping_ || channels_[kMusic].request || channels_[kEffect].request; });
  }
}

void DeviceAudio::serve(Slot slot) {
  std::optional<Request> request;
  std::uint64_t ticket = 0;
  {
    const std::lock_guard lock(mutex_);
    if (stopping_) return;  // Whatever is left goes with the audio, and its decoder has been ended.
    request = std::exchange(channels_[slot].request, std::nullopt);
    ticket = channels_[slot].ticket;
  }
  Voice& voice = voices_[slot];
  if (voice.sound && voice.ticket != ticket) retire(slot);
  if (request) open(slot, std::move(*request), ticket);
  if (voice.sound) decodeAhead(slot);
}

void DeviceAudio::open(Slot slot, Request request, std::uint64_t ticket) {
  Voice& voice = voices_[slot];
  Voice next{nullptr, ticket};
  try {
    if (device_ == 0) {
      const SoundFile checked(request.sound.bytes);
    } else {
      std::function<bool()> again;
      if (request.loops) again = [this, slot] { return askAgain(slot); };
      next.sound = std::make_unique<StreamedSound>(request.sound, spec_, request.startMs, std::move(again));
      // Its first block tells a sound that no decoder finishes before it replaces the one playing.
      next.sound->put(decodeTimed(next));
    }
  } catch (const DataError& error) {
    next.sound.reset();
    const std::lock_guard lock(mutex_);
    failures_.push_back({std::move(request.failed), error.what()});
  }
  const std::lock_guard lock(mutex_);
  if (!next.sound) {
    if (channels_[slot].ticket == ticket) channels_[slot].heard = false;
    return;
  }
  if (channels_[slot].ticket != ticket) return;  // Stopped or replaced meanwhile: it goes here.
  const Lock device(device_);
  mixing_[slot] = next.sound.get();
  std::swap(voice, next);
}

void DeviceAudio::decodeAhead(Slot slot) {
  Voice& voice = voices_[slot];
  for (;;) {
    bool finished = false;
    {
      const Lock device(device_);
      finished = voice.sound->finished();
      if (!finished && (voice.sound->decoded() || voice.sound->ready() >= samplesAhead())) return;
    }
    // Outside the device's lock: `retire` takes `mutex_`, which comes before it.
    if (finished) return retire(slot);
    try {
      const StreamedSound::Block block = decodeTimed(voice);
      const std::lock_guard lock(mutex_);
      if (stopping_ || channels_[slot].ticket != voice.ticket) return;
      const Lock device(device_);
      voice.sound->put(block);
    } catch (const DataError& error) {
      return retire(slot, fmt::format("{}: {}; it stops", voice.sound->name(), error.what()));
    }
  }
}

StreamedSound::Block DeviceAudio::decodeTimed(Voice& voice) {
  const Clock::time_point start = Clock::now();
  StreamedSound::Block block = voice.sound->decode();
  const double tookMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  voice.lagMs = std::max(0.0, voice.lagMs + tookMs - voice.sound->lastingMs(block));
  if (voice.lagMs > kAheadMs) throw DataError("its decoder gives its samples slower than they play");
  return block;
}

// What is let go of here ends its decoder's stream, which asks the decoder: so it goes once both locks are free.
void DeviceAudio::retire(Slot slot, const std::string& reason) {
  Voice& voice = voices_[slot];
  std::size_t fading = 0;
  {
    const std::lock_guard lock(mutex_);
    const Lock device(device_);
    if (channels_[slot].ticket == voice.ticket) {
      channels_[slot].heard = false;
      mixing_[slot] = nullptr;
    }
    // A voice that fades out is kept until it has, and those that have faded go.
    if (voice.sound && isFading(voice.sound.get())) fadingVoices_.push_back(std::move(voice.sound));
    fading = sortOutFaded();
    if (!reason.empty()) failures_.push_back({nullptr, reason});
  }
  fadingVoices_.resize(fading);
  voice = {};
}

void DeviceAudio::letFadedGo() {
  // Without a device nothing fades, and SDL is not to be called from this thread.
  if (fadingVoices_.empty()) return;
  std::size_t fading = 0;
  {
    const Lock device(device_);
    fading = sortOutFaded();
  }
  fadingVoices_.resize(fading);
}

std::size_t DeviceAudio::sortOutFaded() {
  const auto faded =
      std::partition(fadingVoices_.begin(), fadingVoices_.end(),
                     [this](const std::unique_ptr<StreamedSound>& voice) { return isFading(voice.get()); });
  return static_cast<std::size_t>(faded - fadingVoices_.begin());
}

bool DeviceAudio::isFading(const StreamedSound* sound) const {
  return std::ranges::find(fading_, sound, &Fading::sound) != fading_.end();
}

void DeviceAudio::fadeOut(StreamedSound* sound, float gain) {
  auto slot = std::ranges::find(fading_, nullptr, &Fading::sound);
  if (slot == fading_.end()) slot = std::ranges::min_element(fading_, {}, &Fading::gain);
  *slot = {sound, gain};
}

bool DeviceAudio::askAgain(Slot slot) {
  std::unique_lock lock(mutex_);
  Channel& channel = channels_[slot];
  const std::uint64_t ticket = channel.ticket;
  channel.answer.reset();
  channel.asking = true;
  changed_.wait(lock, [&] { return stopping_ || channel.answer || channel.ticket != ticket; });
  channel.asking = false;
  return channel.ticket == ticket && channel.answer.value_or(false);
}

}  // namespace varnel
