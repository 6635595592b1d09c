#include "support/sound_files.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include <sndfile.h>

namespace varnel {
namespace {

struct Output {
  std::string bytes;
  sf_count_t position = 0;

  static Output& of(void* self) { return *static_cast<Output*>(self); }
  static sf_count_t length(void* self) { return static_cast<sf_count_t>(of(self).bytes.size()); }
  static sf_count_t seek(sf_count_t offset, int whence, void* self) {
    Output& output = of(self);
    const sf_count_t base = whence == SEEK_CUR ? output.position : whence == SEEK_END ? length(self) : 0;
    return output.position = std::max<sf_count_t>(0, base + offset);
  }
  static sf_count_t read(void* into, sf_count_t count, void* self) {
    Output& output = of(self);
    const sf_count_t taken = std::clamp<sf_count_t>(length(self) - output.position, 0, count);
    std::copy_n(output.bytes.data() + output.position, taken, static_cast<char*>(into));
    output.position += taken;
    return taken;
  }
  static sf_count_t write(const void* from, sf_count_t count, void* self) {
    Output& output = of(self);
    if (output.position + count > length(self)) output.bytes.resize(output.position + count);
    std::copy_n(static_cast<const char*>(from), count, output.bytes.data() + output.position);
    output.position += count;
    return count;
  }
  static sf_count_t tell(void* self) { return of(self).position; }
};

}  // namespace

std::string encodedSound(int format, int channels, int rate, int frames, float level) {
  return encodedSound(format, channels, rate, std::vector<float>(static_cast<std::size_t>(frames) * channels, level));
}

std::string encodedSound(int format, int channels, int rate, const std::vector<float>& samples) {
  SF_VIRTUAL_IO calls{Output::length, Output::seek, Output::read, Output::write, Output::tell};
  Output output;
  {
    SF_INFO info{.frames = 0, .samplerate = rate, .channels = channels, .format = format};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&calls, SFM_WRITE, &info, &output),
                                                             sf_close);
    if (!file) throw std::runtime_error(sf_strerror(nullptr));
    const auto frames = static_cast<sf_count_t>(samples.size() / channels);
    if (sf_writef_float(file.get(), samples.data(), frames) != frames) throw std::runtime_error("cannot encode");
  }
  return output.bytes;
}

}  // namespace varnel
