#include <array>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <spng.h>

#include "platform/decoding/picture_readers.h"

namespace varnel::pictures {
namespace {

/// What the library keeps of the chunks beside the pixels (texts, profiles and the like), and so the most that one of
/// them may hold; the pixels' own chunks are not kept, and have no such bound. A few kilobytes are usual. Without a
/// bound, a file of text chunks that inflate a thousandfold takes the memory.
constexpr std::size_t kMostKeptChunkBytes = std::size_t{8} << 20;

/// Where the seven passes of an interlaced picture put their pixels in a row.
constexpr std::array kPassFirstX{0, 4, 0, 2, 0, 1, 0};
constexpr std::array kPassStepX{8, 8, 4, 4, 2, 2, 1};

using Context = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

int readStream(spng_ctx* /*context*/, void* user, void* into, std::size_t length) {
  auto& reader = *static_cast<SourceReader*>(user);
  try {
    return reader.read({static_cast<char*>(into), length}) == length ? 0 : SPNG_IO_EOF;
  } catch (const DataError&) {
    return SPNG_IO_ERROR;
  }
}

void orFail(int result) {
  if (result == 0) return;
  switch (result) {
    case SPNG_EWIDTH:
    case SPNG_EHEIGHT:
    case SPNG_EUSER_WIDTH:
    case SPNG_EUSER_HEIGHT:
    case SPNG_EOVERFLOW: throw absurdlyLarge();
    case SPNG_ECHUNK_LIMITS:
      throw DataError(fmt::format("it holds chunks of more than {} MiB beside its pixels", kMostKeptChunkBytes >> 20));
    default: throw damaged();
  }
}

}  // namespace

// Read a row at a time, so that the library holds a row or two of the picture, however large.
void decodePng(const ByteSource& file, RowSink& sink) {
  SourceReader reader(file);
  const Context context(spng_ctx_new(0), spng_ctx_free);
  if (!context) throw std::bad_alloc();
  spng_ctx* png = context.get();
  orFail(spng_set_png_stream(png, readStream, &reader));
  orFail(spng_set_image_limits(png, PictureLimits::kLongestSide, PictureLimits::kLongestSide));
  orFail(spng_set_chunk_limits(png, kMostKeptChunkBytes, kMostKeptChunkBytes));
  // As a damaged ancillary chunk is no reason to lose the picture, it is passed over.
  orFail(spng_set_crc_action(png, SPNG_CRC_ERROR, SPNG_CRC_DISCARD));

  spng_ihdr header{};
  orFail(spng_get_ihdr(png, &header));
  begin(sink, header.width, header.height);
  orFail(spng_decode_image(png, nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE));

  const std::size_t width = header.width;
  std::vector<char> row(width * kPixelSize);
  std::vector<char> argb(width * kPixelSize);
  for (int result = 0; result != SPNG_EOI;) {
    spng_row_info info{};
    orFail(spng_get_row_info(png, &info));
    result = spng_decode_row(png, row.data(), row.size());
    if (result != SPNG_EOI) orFail(result);
    const bool interlaced = header.interlace_method != SPNG_INTERLACE_NONE;
    const std::size_t firstX = interlaced ? kPassFirstX.at(info.pass) : 0;
    const std::size_t stepX = interlaced ? kPassStepX.at(info.pass) : 1;
    std::size_t count = 0;
    for (std::size_t x = firstX; x < width; x += stepX, ++count) {
      const char* rgba = &row[x * kPixelSize];
      char* to = &argb[count * kPixelSize];
      to[0] = rgba[3];
      to[1] = rgba[0];
      to[2] = rgba[1];
      to[3] = rgba[2];
    }
    sink.putPixels(static_cast<int>(info.row_num), static_cast<int>(firstX), static_cast<int>(stepX),
                   std::span(argb).first(count * kPixelSize));
  }
}

}  // namespace varnel::pictures
