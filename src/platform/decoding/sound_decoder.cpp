#include "platform/decoding/sound_decoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include <sndfile.h>

#include "platform/decoding/data_error.h"
#include "platform/decoding/mp3_encoder_tag.h"

namespace varnel {
namespace {

/// The kinds of sound the game takes, as the decoder names them on opening.
bool isTaken(int format) {
  const int container = format & SF_FORMAT_TYPEMASK;
  const int encoding = format & SF_FORMAT_SUBMASK;
  switch (container) {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX: {
      constexpr std::array kPlain{SF_FORMAT_PCM_U8, SF_FORMAT_PCM_S8, SF_FORMAT_PCM_16,
                                  SF_FORMAT_PCM_24, SF_FORMAT_PCM_32, SF_FORMAT_FLOAT};
      return std::ranges::find(kPlain, encoding) != kPlain.end();
    }
    case SF_FORMAT_OGG: return encoding == SF_FORMAT_VORBIS;
    case SF_FORMAT_MPEG: return encoding == SF_FORMAT_MPEG_LAYER_III;
    default: return false;
  }
}

/// For each channel in WAV's order (front left, front right, centre, low frequencies, back, side), where Vorbis keeps
/// it (front left, centre, front right, side or back, low frequencies last). One, two and four channels agree.
std::vector<int> vorbisChannels(int channels) {
  switch (channels) {
    case 3: return {0, 2, 1};
    case 5: return {0, 2, 1, 3, 4};
    case 6: return {0, 2, 1, 5, 3, 4};
    case 7: return {0, 2, 1, 6, 5, 3, 4};
    case 8: return {0, 2, 1, 7, 5, 6, 3, 4};
    default: return {};
  }
}

/// Right after a seek into an MP3 of varying bitrate the library gives silence for a while: for as many as 26 of the
/// file's frames (of 1,152 or 576 samples) in the files measured. So it seeks this many frames earlier, and decodes
/// its way to the place.
constexpr int kMp3FramesBeforeASeek = 64;

}  // namespace

/// The library reads the bytes through these calls, and keeps a pointer to the state they share.
struct SoundDecoder::Library {
  explicit Library(const ByteSource& bytes) : file(bytes) {}

  static Library& of(void* self) { return *static_cast<Library*>(self); }

  static sf_count_t length(void* self) { return static_cast<sf_count_t>(of(self).file.size()); }

  static sf_count_t seek(sf_count_t offset, int whence, void* self) {
    Library& library = of(self);
    const sf_count_t size = length(self);
    const sf_count_t base = whence == SEEK_CUR ? library.position : whence == SEEK_END ? size : 0;
    if (offset < -base || offset > size - base) return -1;
    return library.position = base + offset;
  }

  static sf_count_t read(void* into, sf_count_t count, void* self) {
    Library& library = of(self);
    const sf_count_t wanted = std::clamp<sf_count_t>(count, 0, length(self) - library.position);
    try {
      const std::size_t taken =
          library.file.read(library.position, {static_cast<char*>(into), static_cast<std::size_t>(wanted)});
      library.blank(static_cast<char*>(into), taken);
      library.position += static_cast<sf_count_t>(taken);
      return static_cast<sf_count_t>(taken);
    } catch (const DataError&) {
      return 0;
    }
  }

  static sf_count_t write(const void* /*from*/, sf_count_t /*count*/, void* /*self*/) { return 0; }

  static sf_count_t tell(void* self) { return of(self).position; }

  /// Zeroes whatever of the blanked bytes lies in those just read at `position`.
  void blank(char* bytes, std::size_t count) const {
    const auto from = static_cast<std::uint64_t>(position);
    const std::uint64_t first = std::max(from, blanked.first);
    const std::uint64_t end = std::min(from + count, blanked.first + blanked.second);
    if (first < end) std::fill(bytes + (first - from), bytes + (end - from), '\0');
  }

  const ByteSource& file;
  sf_count_t position = 0;
  std::unique_ptr<SNDFILE, decltype(&sf_close)> sound{nullptr, sf_close};
  bool ended = false;
  /// Where each channel in WAV's order stands in a decoded frame, when the file keeps them otherwise.
  std::vector<int> reorder;
  /// Where the bytes begin that the library is shown as zeros, and how many there are: the parts of a damaged MP3
  /// tag that it must not believe.
  std::pair<std::uint64_t, std::uint64_t> blanked{0, 0};
  /// How many frames before the place a seek begins to decode.
  sf_count_t seekBefore = 0;
};

SoundDecoder::SoundDecoder(const ByteSource& file) : library_(std::make_unique<Library>(file)) {
  static SF_VIRTUAL_IO calls{Library::length, Library::seek, Library::read, Library::write, Library::tell};
  if (const std::optional<Mp3EncoderTag> tag = mp3EncoderTag(file)) {
    // Without its header the file plays as one without a tag, every frame; without the delay and the padding, every
    // frame that is counted, but the decoder's own delay.
    if (!tag->countHolds(file.size())) {
      library_->blanked = {tag->headerAt, 4};
    } else if (!tag->leavesSamples()) {
      library_->blanked = {tag->trimAt, 3};
    }
  }
  SF_INFO info{};
  library_->sound.reset(sf_open_virtual(&calls, SFM_READ, &info, library_.get()));
  if (!library_->sound) throw DataError("it is not a WAV, Ogg Vorbis or MP3 sound");
  if (!isTaken(info.format)) {
    throw DataError("it is a kind of sound that the game does not take: only WAV of plain samples, Ogg Vorbis or MP3");
  }
  if (info.channels < 1 || info.channels > kMostChannels) throw DataError("it has not 1 to 8 channels");
  if (info.samplerate < kLowestRate || info.samplerate > kHighestRate) {
    throw DataError("its rate is not from 8,000 to 192,000 samples a second");
  }
  channels_ = info.channels;
  sampleRate_ = info.samplerate;
  if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_OGG) library_->reorder = vorbisChannels(channels_);
  if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG) {
    // MPEG-1's rates, from 32 kHz up, have 1,152 samples a frame, and the others 576.
    library_->seekBefore = static_cast<sf_count_t>(kMp3FramesBeforeASeek) * (sampleRate_ >= 32'000 ? 1152 : 576);
  }
}

SoundDecoder::~SoundDecoder() = default;

void SoundDecoder::seek(int ms) {
  const sf_count_t frame = static_cast<sf_count_t>(std::max(ms, 0)) * sampleRate_ / 1000;
  const sf_count_t from = std::max<sf_count_t>(frame - library_->seekBefore, 0);
  library_->ended = sf_seek(library_->sound.get(), from, SEEK_SET) < 0;
  std::vector<float> passed;
  for (sf_count_t left = frame - from; left > 0 && !library_->ended;) {
    const sf_count_t asked = std::min<sf_count_t>(left, 4096);
    passed.resize(static_cast<std::size_t>(asked * channels_));
    const sf_count_t count = sf_readf_float(library_->sound.get(), passed.data(), asked);
    library_->ended = count < asked;
    left -= asked;
  }
}

std::size_t SoundDecoder::read(std::span<float> samples) {
  const auto frames = static_cast<sf_count_t>(samples.size() / channels_);
  if (library_->ended || frames == 0) return 0;
  const sf_count_t count = sf_readf_float(library_->sound.get(), samples.data(), frames);
  if (count < frames) library_->ended = true;
  const std::size_t filled = static_cast<std::size_t>(std::max<sf_count_t>(count, 0));
  // Samples of a float file may be anything at all.
  for (float& sample : samples.first(filled * channels_))
    sample = std::isnan(sample) ? 0 : std::clamp(sample, -1.F, 1.F);
  if (const std::vector<int>& reorder = library_->reorder; !reorder.empty()) {
    std::array<float, kMostChannels> frame{};
    for (std::size_t at = 0; at < filled * channels_; at += channels_) {
      std::copy_n(&samples[at], channels_, frame.begin());
      for (int channel = 0; channel < channels_; ++channel) samples[at + channel] = frame[reorder[channel]];
    }
  }
  return filled;
}

}  // namespace varnel
