/*
 * Encodes samples with libsndfile into a string instead of a file, and rewrites the length and
 * trimming fields of an MP3's header. The library reaches the string through a table of callbacks,
 * which get the Output object back as their self pointer.
 */
#include "support/sound_files.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include <sndfile.h>

namespace varnel {
namespace {

// A growing string that acts as a file. The position may lie beyond the end: a read there gives
// nothing, and a write fills the gap with zeros.
struct Output {
  std::string bytes;
  sf_count_t position = 0;

  static Output& of(void* self) { return *static_cast<Output*>(self); }
  static sf_count_t length(void* self) { return static_cast<sf_count_t>(of(self).bytes.size()); }
  static sf_count_t seek(sf_count_t offset, int whence, void* self) {
    Output& output = of(self);
    // Any whence other than SEEK_CUR and SEEK_END counts from the start.
    const sf_count_t base = whence == SEEK_CUR ? output.position : whence == SEEK_END ? length(self) : 0;
    return output.position = std::max<sf_count_t>(0, base + offset);
  }
  static sf_count_t read(void* into, sf_count_t count, void* self) {
    Output& output = of(self);
    // Past the end the difference is negative, and the clamp makes it 0.
    const sf_count_t taken = std::clamp<sf_count_t>(length(self) - output.position, 0, count);
    std::copy_n(output.bytes.data() + output.position, taken, static_cast<char*>(into));
    output.position += taken;
    return taken;
  }
  static sf_count_t write(const void* from, sf_count_t count, void* self) {
    Output& output = of(self);
    // With 10 bytes held, writing 4 at position 8 grows the string to 12 and overwrites the last
    // two.
    if (output.position + count > length(self)) output.bytes.resize(output.position + count);
    std::copy_n(static_cast<const char*>(from), count, output.bytes.data() + output.position);
    output.position += count;
    return count;
  }
  static sf_count_t tell(void* self) { return of(self).position; }
};

}  // namespace

std::string encodedSound(int format, int channels, int rate, int frames, float level) {
  // Widened before the multiplication, so that a long sound cannot overflow an int.
  return encodedSound(format, channels, rate, std::vector<float>(static_cast<std::size_t>(frames) * channels, level));
}

std::string encodedSound(int format, int channels, int rate, const std::vector<float>& samples) {
  SF_VIRTUAL_IO calls{Output::length, Output::seek, Output::read, Output::write, Output::tell};
  Output output;
  {
    // The inner block closes the file before the bytes are returned, as sf_close may still write
    // to them, for instance to complete the header.
    SF_INFO info{.frames = 0, .samplerate = rate, .channels = channels, .format = format};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&calls, SFM_WRITE, &info, &output),
                                                             sf_close);
    if (!file) throw std::runtime_error(sf_strerror(nullptr));
    // A frame is one sample for each channel, so 5 samples in stereo make 2 frames and the last
    // sample is dropped.
    const auto frames = static_cast<sf_count_t>(samples.size() / channels);
    if (sf_writef_float(file.get(), samples.data(), frames) != frames) throw std::runtime_error("cannot encode");
  }
  return output.bytes;
}

std::string retaggedMp3(std::string mp3, std::uint32_t frames, int delay, int padding) {
  std::size_t header = mp3.find("Info");
  // A name that is not found gives npos, which is above 64 too, so one test covers both an absent
  // tag and a chance match later in the file.
  if (header > 64) header = mp3.find("Xing");
  if (header > 64) throw std::runtime_error("the MP3 has no Info or Xing header in its first frame");
  // The flags, the count of frames, the count of bytes, a table of contents and a quality, then the extension, whose
  // delay and padding follow the encoder's name and eleven bytes more.
  const std::size_t count = header + 8;
  // Skips the count of frames, the count of bytes, the table and the quality, then 21 bytes of the
  // extension.
  const std::size_t trim = count + 4 + 4 + 100 + 4 + 21;
  // Highest byte first: 258 frames are written as 0, 0, 1, 2.
  for (int byte = 0; byte < 4; ++byte) mp3[count + byte] = static_cast<char>(frames >> (24 - 8 * byte));
  // Two 12-bit numbers share three bytes: a delay of 0x240 and a padding of 0x451 give 0x24, 0x04,
  // 0x51.
  mp3[trim] = static_cast<char>(delay >> 4);
  mp3[trim + 1] = static_cast<char>((delay & 0xF) << 4 | (padding >> 8 & 0xF));
  mp3[trim + 2] = static_cast<char>(padding);
  return mp3;
}

}  // namespace varnel
