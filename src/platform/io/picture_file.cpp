#include "platform/io/picture_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <SDL_image.h>
#include <fmt/format.h>
#include <gif_lib.h>

#include "platform/display/decoded_budget.h"
#include "platform/display/pixel_rows.h"
#include "platform/io/big_endian.h"
#include "platform/io/data_error.h"
#include "platform/io/quiet_standard_error.h"

namespace varnel {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr std::size_t kPixelSize = 4;
/// What a decoder may hold while it works, beside the bitmap: as much as the largest bitmap.
constexpr std::uint64_t kMostDecoderBytes = BitmapData::kLargestBytes;

struct PictureSize {
  int width = 0;
  int height = 0;
};

PictureSize checkedSize(std::int64_t width, std::int64_t height) {
  if (!BitmapData::isSaneSize(width, height)) throw DataError("the picture is absurdly large");
  return {static_cast<int>(width), static_cast<int>(height)};
}

DataError damaged() { return DataError("the picture is damaged"); }

/// Where a decoder puts its rows. It is told the size before the decoder asks for any memory of its own, so that the
/// picture can be refused first, and it holds the one copy of the pixels beside the decoder's.
class Target {
 public:
  Target() = default;
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  virtual ~Target() = default;

  /// Throws `DataError`.
  virtual void begin(PictureSize size) = 0;
  /// `pixels` holds the row's pixels, four bytes each: alpha, red, green, blue, not premultiplied.
  virtual void putRow(int y, const char* pixels) = 0;
};

class BitmapTarget final : public Target {
 public:
  void begin(PictureSize size) override { bitmap_ = newDecodedBitmap(size.width, size.height); }
  void putRow(int y, const char* pixels) override {
    const auto width = static_cast<std::size_t>(bitmap_->width());
    readArgbRow(pixels, bitmap_->pixels().subspan(y * width, width).data(), width);
  }
  BitmapPtr finished() {
    bitmap_->touch();
    return std::move(bitmap_);
  }

 private:
  BitmapPtr bitmap_;
};

class RawTarget final : public Target {
 public:
  void begin(PictureSize size) override {
    picture_ = {size.width, size.height, std::string(kPixelSize * size.width * size.height, '\0')};
  }
  void putRow(int y, const char* pixels) override {
    const std::size_t length = kPixelSize * picture_.width;
    std::memcpy(picture_.pixels.data() + y * length, pixels, length);
  }
  RawPicture finished() { return std::move(picture_); }

 private:
  RawPicture picture_;
};

/// What the image library will hold while it decodes, beside the bitmap: its own surface of the picture, and more.
struct LibraryPicture {
  PictureSize size;
  std::uint64_t decoderBytes = 0;
};

/// The library's surface has at most four bytes a pixel, no more than the bitmap.
LibraryPicture pngLayout(ByteReader file) {
  constexpr std::size_t kBeforeSize = 16;
  file.readBytes(kBeforeSize);
  const std::uint32_t width = file.readU32();
  const PictureSize size = checkedSize(width, file.readU32());
  return {size, kPixelSize * size.width * size.height};
}

/// Passes over the segments before the first that `wanted` takes, and gives its marker; its length has been read.
template <class Wanted>
unsigned findSegment(ByteReader& file, Wanted wanted) {
  for (;;) {
    unsigned marker = file.readU8();
    while (marker != 0xFF) marker = file.readU8();
    while (marker == 0xFF) marker = file.readU8();
    if (marker <= 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // These have no segment.
    const std::size_t length = file.readU16();
    if (wanted(marker)) return marker;
    file.readBytes(length < 2 ? 0 : length - 2);
  }
}

/// The size stands in the first "start of frame" segment. A picture stored in several scans (progressive, or one
/// colour at a time) is held whole by the decoder as coefficients, two bytes for each of the 64 in a block of 8 x 8,
/// and those can take twice as much as the bitmap.
LibraryPicture jpegLayout(ByteReader file) {
  constexpr unsigned kStartOfScan = 0xDA;
  constexpr std::uint64_t kBlockSide = 8;
  constexpr std::uint64_t kBlockBytes = 2 * kBlockSide * kBlockSide;
  file.readU16();
  const unsigned frame = findSegment(file, [](unsigned marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
  });
  file.readU8();
  const std::uint16_t height = file.readU16();
  const PictureSize size = checkedSize(file.readU16(), height);
  const unsigned components = file.readU8();
  if (components == 0) throw damaged();

  struct Sampling {
    std::uint64_t across;
    std::uint64_t down;
  };
  std::vector<Sampling> samplings;
  Sampling most{1, 1};
  for (unsigned component = 0; component < components; ++component) {
    file.readU8();
    const unsigned factors = file.readU8();
    file.readU8();
    samplings.push_back({std::max(factors >> 4, 1U), std::max(factors & 0xFU, 1U)});
    most = {std::max(most.across, samplings.back().across), std::max(most.down, samplings.back().down)};
  }
  const bool progressive = (frame & 0x3) == 0x2;
  findSegment(file, [](unsigned marker) { return marker == kStartOfScan; });
  const bool inSeveralScans = progressive || file.readU8() < components;

  const std::uint64_t surfacePixelSize = components == 4 ? 4 : 3;
  LibraryPicture picture{size, surfacePixelSize * size.width * size.height};
  if (!inSeveralScans) return picture;
  for (const Sampling& sampling : samplings) {
    const auto blocks = [](std::uint64_t pixels, std::uint64_t factor, std::uint64_t largest) {
      return (pixels * factor / largest + kBlockSide - 1) / kBlockSide + factor;  // With the padding of the last row.
    };
    picture.decoderBytes +=
        blocks(size.width, sampling.across, most.across) * blocks(size.height, sampling.down, most.down) * kBlockBytes;
  }
  return picture;
}

/// Converts the decoder's surface a row at a time, so that no whole second surface is made. Each row keeps the
/// surface's colours and colour key, so it turns out as the whole surface would.
void convertRows(SDL_Surface& decoded, Target& target) {
  std::uint32_t key = 0;
  const bool keyed = SDL_GetColorKey(&decoded, &key) == 0;
  auto* row = static_cast<char*>(decoded.pixels);
  for (int y = 0; y < decoded.h; ++y, row += decoded.pitch) {
    const Surface line(SDL_CreateRGBSurfaceWithFormatFrom(row, decoded.w, 1, decoded.format->BitsPerPixel,
                                                          decoded.pitch, decoded.format->format),
                       SDL_FreeSurface);
    if (!line) throw damaged();
    if (decoded.format->palette) SDL_SetSurfacePalette(line.get(), decoded.format->palette);
    if (keyed) SDL_SetColorKey(line.get(), SDL_TRUE, key);
    const Surface argb(SDL_ConvertSurfaceFormat(line.get(), SDL_PIXELFORMAT_ARGB32, 0), SDL_FreeSurface);
    if (!argb) throw damaged();
    target.putRow(y, static_cast<const char*>(argb->pixels));
  }
}

/// PNG and JPEG go to the image library. Left to choose, it would try a damaged file as every other format it knows.
void decodeWithLibrary(std::string_view bytes, LibraryPicture picture, SDL_Surface* (*decode)(SDL_RWops*),
                       Target& target) {
  if (picture.decoderBytes > kMostDecoderBytes) {
    throw DataError(fmt::format("decoding it would take more than {} MiB", kMostDecoderBytes >> 20));
  }
  const PictureSize size = picture.size;
  target.begin(size);
  const QuietStandardError quiet;
  const Stream file(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  const Surface decoded(decode(file.get()), SDL_FreeSurface);
  if (!decoded || decoded->w != size.width || decoded->h != size.height) throw damaged();
  convertRows(*decoded, target);
}

struct GifInput {
  std::string_view bytes;
  std::size_t at = 0;
};

int readGifBytes(GifFileType* gif, GifByteType* to, int wanted) {
  auto& input = *static_cast<GifInput*>(gif->UserData);
  const std::size_t count = std::min(static_cast<std::size_t>(std::max(wanted, 0)), input.bytes.size() - input.at);
  std::memcpy(to, input.bytes.data() + input.at, count);
  input.at += count;
  return static_cast<int>(count);
}

void closeGif(GifFileType* gif) {
  int error = 0;
  DGifCloseFile(gif, &error);
}

using GifFile = std::unique_ptr<GifFileType, decltype(&closeGif)>;

void orFail(int result) {
  if (result == GIF_ERROR) throw damaged();
}

/// The transparent index of a graphics control extension, or -1; what follows an extension is passed over.
int readExtension(GifFileType& gif, int transparent) {
  constexpr int kFlagsAt = 1;
  constexpr int kIndexAt = 4;
  int code = 0;
  GifByteType* block = nullptr;
  orFail(DGifGetExtension(&gif, &code, &block));
  if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= kIndexAt) {
    transparent = (block[kFlagsAt] & 1) != 0 ? block[kIndexAt] : -1;
  }
  while (block) orFail(DGifGetExtensionNext(&gif, &block));
  return transparent;
}

/// Each colour as four bytes of alpha, red, green, blue. An index beyond the table, which only a damaged file uses,
/// is opaque black; the transparent index is clear.
std::vector<char> coloursOf(const ColorMapObject* table, int transparent) {
  constexpr std::size_t kIndices = 256;
  std::vector<char> colours(kIndices * kPixelSize);
  for (std::size_t index = 0; index < kIndices; ++index) {
    char* colour = &colours[index * kPixelSize];
    colour[0] = '\xFF';
    if (table && static_cast<int>(index) < table->ColorCount) {
      const GifColorType& entry = table->Colors[index];
      colour[1] = static_cast<char>(entry.Red);
      colour[2] = static_cast<char>(entry.Green);
      colour[3] = static_cast<char>(entry.Blue);
    }
    if (static_cast<int>(index) == transparent) colour[0] = 0;
  }
  return colours;
}

/// The rows in the order that they are stored: interlaced, in four passes.
std::vector<int> rowOrder(int height, bool interlaced) {
  std::vector<int> rows;
  rows.reserve(height);
  if (!interlaced) {
    for (int y = 0; y < height; ++y) rows.push_back(y);
    return rows;
  }
  for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
    for (int y = first; y < height; y += step) rows.push_back(y);
  }
  return rows;
}

/// Only the first image is read, at its own size; a GIF may hold more, and a screen larger than its image.
void decodeGif(std::string_view bytes, Target& target) {
  GifInput input{bytes};
  int error = 0;
  const GifFile gif(DGifOpen(&input, readGifBytes, &error), closeGif);
  if (!gif) throw damaged();
  int transparent = -1;
  for (GifRecordType record = UNDEFINED_RECORD_TYPE; record != IMAGE_DESC_RECORD_TYPE;) {
    orFail(DGifGetRecordType(gif.get(), &record));
    if (record == TERMINATE_RECORD_TYPE) throw DataError("the picture holds no image");
    if (record == EXTENSION_RECORD_TYPE) transparent = readExtension(*gif, transparent);
  }
  orFail(DGifGetImageDesc(gif.get()));
  const GifImageDesc& image = gif->Image;
  const PictureSize size = checkedSize(image.Width, image.Height);
  target.begin(size);
  if (size.width == 0) return;

  const std::vector<char> colours = coloursOf(image.ColorMap ? image.ColorMap : gif->SColorMap, transparent);
  std::vector<GifPixelType> indices(size.width);
  std::vector<char> row(kPixelSize * size.width);
  for (const int y : rowOrder(size.height, image.Interlace)) {
    orFail(DGifGetLine(gif.get(), indices.data(), size.width));
    for (std::size_t x = 0; x < indices.size(); ++x) {
      std::memcpy(&row[x * kPixelSize], &colours[indices[x] * kPixelSize], kPixelSize);
    }
    target.putRow(y, row.data());
  }
}

void decode(std::string_view bytes, Target& target) {
  if (bytes.starts_with("\x89PNG"))
    return decodeWithLibrary(bytes, pngLayout(ByteReader(bytes)), IMG_LoadPNG_RW, target);
  if (bytes.starts_with("\xFF\xD8"))
    return decodeWithLibrary(bytes, jpegLayout(ByteReader(bytes)), IMG_LoadJPG_RW, target);
  if (bytes.starts_with("GIF8")) return decodeGif(bytes, target);
  throw DataError("it is not a PNG, JPEG or GIF picture");
}

}  // namespace

BitmapPtr newDecodedBitmap(std::int64_t width, std::int64_t height) {
  const PictureSize size = checkedSize(width, height);
  BitmapPtr bitmap = BitmapData::decoded(size.width, size.height);
  if (!bitmap) {
    throw DataError(fmt::format("it would take the pictures and packs that the game holds at once past {} GiB",
                                DecodedBudget::kLimit >> 30));
  }
  return bitmap;
}

BitmapPtr decodePicture(std::string_view bytes) {
  BitmapTarget target;
  decode(bytes, target);
  return target.finished();
}

RawPicture decodeRawPicture(std::string_view bytes) {
  RawTarget target;
  decode(bytes, target);
  return target.finished();
}

}  // namespace varnel
