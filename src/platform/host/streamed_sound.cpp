#include "platform/host/streamed_sound.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "platform/io/data_error.h"

namespace varnel {
namespace {

constexpr std::size_t kFramesABlock = 4096;
/// SDL's stream, as it resamples, keeps back up to 512 frames from the end, and its flush loses them. This much silence
/// after the sound brings them all out at every rate taken, as measured, where half as much already did.
constexpr std::size_t kSilenceAfter = 256;

}  // namespace

StreamedSound::StreamedSound(const Sound& sound, const SDL_AudioSpec& device, int startMs, std::function<bool()> again)
    : name_(sound.name), file_(sound.bytes), startMs_(startMs), again_(std::move(again)) {
  stream_.reset(SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(file_.channels()), file_.sampleRate(),
                                   device.format, device.channels, device.freq));
  if (!stream_) throw DataError(fmt::format("its samples cannot be converted for the device: {}", SDL_GetError()));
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

void StreamedSound::put(const Block& block) {
  const auto bytes = static_cast<int>(block.samples.size() * sizeof(float));
  const bool converted = bytes == 0 || SDL_AudioStreamPut(stream_.get(), block.samples.data(), bytes) == 0;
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
