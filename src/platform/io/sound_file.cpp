/*
 * Decodes a sound held whole in memory with libsndfile, which fetches the bytes through the
 * callbacks of `Decoder`. The constructor opens the file and refuses it by format, channels and
 * rate; `read` then hands out blocks of float frames, each going on where the last one stopped.
 * The bytes, the position in them and the library's handle live together in one heap object,
 * because the library keeps its address. Standard error is silenced around opening, seeking and
 * reading.
 */
#include "platform/io/sound_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include <sndfile.h>

#include "platform/io/data_error.h"
#include "platform/io/quiet_standard_error.h"

namespace varnel {
namespace {

constexpr int kLowestRate = 8'000;
constexpr int kHighestRate = 192'000;

/// The kinds of sound the game takes, as the decoder names them on opening.
bool isTaken(int format) {
  // The format packs container and encoding into one int. Byte order lies outside both masks, so
  // it plays no part in the choice.
  const int container = format & SF_FORMAT_TYPEMASK;
  const int encoding = format & SF_FORMAT_SUBMASK;
  switch (container) {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX: {
      // Compressed encodings such as ADPCM, and 64-bit floats, are not in the list and so are
      // refused.
      constexpr std::array kPlain{SF_FORMAT_PCM_U8, SF_FORMAT_PCM_S8, SF_FORMAT_PCM_16,
                                  SF_FORMAT_PCM_24, SF_FORMAT_PCM_32, SF_FORMAT_FLOAT};
      return std::ranges::find(kPlain, encoding) != kPlain.end();
    }
    // Ogg may also carry other codecs, such as Opus, which are refused.
    case SF_FORMAT_OGG: return encoding == SF_FORMAT_VORBIS;
    case SF_FORMAT_MPEG: return encoding == SF_FORMAT_MPEG_LAYER_III;
    default: return false;
  }
}

}  // namespace

/// The decoder reads the bytes through these calls, and keeps a pointer to the state they share.
struct SoundFile::Decoder {
  explicit Decoder(std::string bytes) : content(std::move(bytes)) {}

  static Decoder& of(void* self) { return *static_cast<Decoder*>(self); }

  static sf_count_t length(void* self) { return static_cast<sf_count_t>(of(self).content.size()); }

  // Moves to a byte from 0 up to and including the size, or gives -1 and stays put. The bounds are
  // compared before adding, so no offset can overflow. With 100 bytes and the position at 40,
  // SEEK_CUR takes offsets from -40 to 60.
  static sf_count_t seek(sf_count_t offset, int whence, void* self) {
    Decoder& decoder = of(self);
    const sf_count_t size = length(self);
    const sf_count_t base = whence == SEEK_CUR ? decoder.position : whence == SEEK_END ? size : 0;
    if (offset < -base || offset > size - base) return -1;
    return decoder.position = base + offset;
  }

  static sf_count_t read(void* into, sf_count_t count, void* self) {
    Decoder& decoder = of(self);
    // The position never passes the size, so the upper bound is never negative; at the end it is
    // 0.
    const sf_count_t taken = std::clamp<sf_count_t>(count, 0, length(self) - decoder.position);
    std::copy_n(decoder.content.data() + decoder.position, taken, static_cast<char*>(into));
    decoder.position += taken;
    return taken;
  }

  static sf_count_t write(const void* /*from*/, sf_count_t /*count*/, void* /*self*/) { return 0; }

  static sf_count_t tell(void* self) { return of(self).position; }

  std::string content;
  sf_count_t position = 0;
  // Declared after the content and the position, so it is closed before they are destroyed.
  std::unique_ptr<SNDFILE, decltype(&sf_close)> file{nullptr, sf_close};
  bool ended = false;
};

SoundFile::SoundFile(std::string bytes) : decoder_(std::make_unique<Decoder>(std::move(bytes))) {
  static SF_VIRTUAL_IO calls{Decoder::length, Decoder::seek, Decoder::read, Decoder::write, Decoder::tell};
  // libsndfile wants the format zeroed when it opens a file for reading.
  SF_INFO info{};
  {
    // The MP3 decoder writes its notes on damaged frames straight to standard error.
    const QuietStandardError quiet;
    decoder_->file.reset(sf_open_virtual(&calls, SFM_READ, &info, decoder_.get()));
  }
  if (!decoder_->file) throw DataError("it is not a WAV, Ogg Vorbis or MP3 sound");
  if (!isTaken(info.format)) {
    throw DataError("it is a kind of sound that the game does not take: only WAV of plain samples, Ogg Vorbis or MP3");
  }
  if (info.channels < 1 || info.channels > kMostChannels) throw DataError("it has not 1 to 8 channels");
  if (info.samplerate < kLowestRate || info.samplerate > kHighestRate) {
    throw DataError("its rate is not from 8,000 to 192,000 samples a second");
  }
  channels_ = info.channels;
  sampleRate_ = info.samplerate;
}

// Defaulted here, where `Decoder` is complete, as deleting it requires.
SoundFile::~SoundFile() = default;

void SoundFile::seek(int ms) {
  // Multiplied in 64 bits before dividing: 1,500 ms at 44,100 Hz is frame 66,150. Negative times
  // count as 0.
  const sf_count_t frame = static_cast<sf_count_t>(std::max(ms, 0)) * sampleRate_ / 1000;
  const QuietStandardError quiet;
  if (sf_seek(decoder_->file.get(), frame, SEEK_SET) < 0) decoder_->ended = true;
}

std::size_t SoundFile::read(std::span<float> samples) {
  // Rounded down to whole frames: 7 floats of stereo take 3 frames, and the last float is left
  // alone.
  const auto frames = static_cast<sf_count_t>(samples.size() / channels_);
  if (decoder_->ended || frames == 0) return 0;
  const QuietStandardError quiet;
  const sf_count_t count = sf_readf_float(decoder_->file.get(), samples.data(), frames);
  if (count < frames) decoder_->ended = true;
  // A negative count would become huge as a `std::size_t`.
  const std::size_t filled = static_cast<std::size_t>(std::max<sf_count_t>(count, 0));
  // Samples of a float file may be anything at all.
  for (float& sample : samples.first(filled * channels_))
    sample = std::isnan(sample) ? 0 : std::clamp(sample, -1.F, 1.F);
  return filled;
}

}  // namespace varnel
