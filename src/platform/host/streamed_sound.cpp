#include "platform/host/streamed_sound.h"

#include <array>
#include <numeric>
#include <utility>

#include <fmt/format.h>

#include "platform/io/data_error.h"

namespace varnel {
namespace {

constexpr std::size_t kFramesABlock = 4096;
/// SDL's stream, as it resamples, keeps back up to 512 frames from the end, and its flush loses them. This much silence
/// after the sound brings them all out at every rate taken, as measured, where half as much already did.
constexpr std::size_t kSilenceAfter = 256;
/// The frames of the file that the resampler turns into a whole number of the device's, at the most: 640 at 192 kHz.
/// A rate with a longer step, which no file is made at, is resampled in blocks as they come, and loses a frame a block.
constexpr std::size_t kLongestStep = kFramesABlock;

}  // namespace

StreamedSound::StreamedSound(const Sound& sound, const SDL_AudioSpec& device, int startMs, std::function<bool()> again)
    : name_(sound.name), file_(sound.bytes), startMs_(startMs), again_(std::move(again)) {
  stream_.reset(SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(file_.channels()), file_.sampleRate(),
                                   device.format, device.channels, device.freq));
  if (!stream_) throw DataError(fmt::format("its samples cannot be converted for the device: {}", SDL_GetError()));
  const auto frames = static_cast<std::size_t>(file_.sampleRate() / std::gcd(file_.sampleRate(), device.freq));
  step_ = static_cast<std::size_t>(file_.channels()) * (frames <= kLongestStep ? frames : 1);
  file_.seek(startMs);
}

// A block ends where a pass ends, and the next block begins the next pass: the stream takes them one after the other,
// with no gap between.
StreamedSound::Block StreamedSound::decode() {
  const auto channels = static_cast<std::size_t>(file_.channels());
  Block block{std::vector<float>(kFramesABlock * channels)};
  const std::size_t frames = file_.read(block.samples);
  block.samples.resize(frames * channels);
  passHeard_ = passHeard_ || frames > 0;
  if (frames == kFramesABlock) return block;
  // A pass that gives nothing at all would loop for ever.
  if (!passHeard_ || !again_ || !again_()) {
    block.last = true;
    return block;
  }
  passHeard_ = false;
  file_.seek(startMs_);
  return block;
}

std::size_t StreamedSound::ready() const {
  return static_cast<std::size_t>(SDL_AudioStreamAvailable(stream_.get())) / sizeof(float);
}

// The stream's resampler makes a whole number of frames of each part that it is given, and drops the fraction left
// over, a frame or so each time: at 192 kHz, some 8 ms a pass. So it is given whole steps of its ratio only, which
// leave none, and the rest waits for the next block, also across the end of a pass.
void StreamedSound::put(const Block& block) {
  pending_.insert(pending_.end(), block.samples.begin(), block.samples.end());
  const std::size_t whole = block.last ? pending_.size() : pending_.size() / step_ * step_;
  const auto bytes = static_cast<int>(whole * sizeof(float));
  const bool converted = bytes == 0 || SDL_AudioStreamPut(stream_.get(), pending_.data(), bytes) == 0;
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(whole));
  if (!block.last && converted) return;
  const std::array<float, kSilenceAfter * SoundFile::kMostChannels> silence{};
  SDL_AudioStreamPut(stream_.get(), silence.data(), static_cast<int>(kSilenceAfter * file_.channels() * sizeof(float)));
  SDL_AudioStreamFlush(stream_.get());
  decoded_ = true;
}

std::size_t StreamedSound::take(std::span<float> samples) {
  const int bytes = SDL_AudioStreamGet(stream_.get(), samples.data(), static_cast<int>(samples.size_bytes()));
  return bytes > 0 ? bytes / sizeof(float) : 0;
}

bool StreamedSound::finished() const { return decoded_ && SDL_AudioStreamAvailable(stream_.get()) == 0; }

}  // namespace varnel
