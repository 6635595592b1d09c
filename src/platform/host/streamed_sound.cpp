#include "platform/host/streamed_sound.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "platform/io/data_error.h"

namespace varnel {
namespace {

constexpr std::size_t kFramesADecode = 1024;
/// SDL's stream, as it resamples, keeps back up to 512 frames from the end, and its flush loses them. This much silence
/// after the sound brings them all out at every rate taken, as measured, where half as much already did.
constexpr std::size_t kSilenceAfter = 256;

}  // namespace

StreamedSound::StreamedSound(std::string file, const SDL_AudioSpec& device, int startMs) : file_(std::move(file)) {
  stream_.reset(SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(file_.channels()), file_.sampleRate(),
                                   device.format, device.channels, device.freq));
  if (!stream_) throw DataError(fmt::format("its samples cannot be converted for the device: {}", SDL_GetError()));
  file_.seek(startMs);
}

void StreamedSound::decodeAhead(std::size_t samples) {
  std::array<float, kFramesADecode * SoundFile::kMostChannels> decoded;
  while (!decoded_ && static_cast<std::size_t>(SDL_AudioStreamAvailable(stream_.get())) < samples * sizeof(float)) {
    const std::size_t frames = file_.read(std::span(decoded).first(kFramesADecode * file_.channels()));
    const auto bytes = static_cast<int>(frames * file_.channels() * sizeof(float));
    const bool converted = bytes == 0 || SDL_AudioStreamPut(stream_.get(), decoded.data(), bytes) == 0;
    if (frames < kFramesADecode || !converted) {
      const std::array<float, kSilenceAfter * SoundFile::kMostChannels> silence{};
      SDL_AudioStreamPut(stream_.get(), silence.data(),
                         static_cast<int>(kSilenceAfter * file_.channels() * sizeof(float)));
      SDL_AudioStreamFlush(stream_.get());
      decoded_ = true;
    }
  }
}

std::size_t StreamedSound::take(std::span<float> samples) {
  const int bytes = SDL_AudioStreamGet(stream_.get(), samples.data(), static_cast<int>(samples.size_bytes()));
  return bytes > 0 ? bytes / sizeof(float) : 0;
}

bool StreamedSound::finished() const { return decoded_ && SDL_AudioStreamAvailable(stream_.get()) == 0; }

}  // namespace varnel
