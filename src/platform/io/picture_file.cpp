#include "platform/io/picture_file.h"

#include <array>
#include <cstdint>
#include <memory>

#include <SDL_image.h>

#include "platform/io/big_endian.h"
#include "platform/io/data_error.h"
#include "platform/io/quiet_standard_error.h"

namespace varnel {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

void checkSize(std::int64_t width, std::int64_t height) {
  if (!BitmapData::isSaneSize(width, height)) throw DataError("the picture is absurdly large");
}

void checkPng(ByteReader file) {
  constexpr std::size_t kBeforeSize = 16;
  file.readBytes(kBeforeSize);
  const std::uint32_t width = file.readU32();
  checkSize(width, file.readU32());
}

/// The size stands in the first "start of frame" segment.
void checkJpeg(ByteReader file) {
  file.readU16();
  for (;;) {
    unsigned marker = file.readU8();
    while (marker != 0xFF) marker = file.readU8();
    while (marker == 0xFF) marker = file.readU8();
    if (marker <= 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // These have no segment.
    const std::size_t length = file.readU16();
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) break;
    file.readBytes(length < 2 ? 0 : length - 2);
  }
  file.readU8();
  const std::uint16_t height = file.readU16();
  checkSize(file.readU16(), height);
}

/// The compressed pixels that follow, in blocks, as far as the decoder reads them: to the end code, or until they fill
/// the picture's `pixels`. The decoder can write past its tables on a code that the table does not hold yet, on one
/// that would grow a full table, and on whatever follows a code that it takes for a colour where one must come, so the
/// file is refused for any of these.
void checkGifCodes(ByteReader& file, unsigned codeSize, std::uint64_t pixels) {
  constexpr unsigned kTableSize = 4096;
  constexpr unsigned kLongestCode = 12;
  const unsigned clear = 1U << codeSize;
  unsigned width = codeSize + 1;
  unsigned next = 0;  // The code that the table defines next, or 0 while a colour must come.
  unsigned previous = 0;
  bool started = false;
  std::array<std::uint16_t, kTableSize> lengths{};  // How many pixels each code stands for.
  lengths.fill(1);
  std::uint64_t decoded = 0;
  std::uint32_t bits = 0;
  unsigned bitCount = 0;
  for (std::size_t length = file.readU8(); length != 0; length = file.readU8()) {
    for (const char byte : file.readBytes(length)) {
      bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(byte)) << bitCount;
      for (bitCount += 8; bitCount >= width;) {
        const unsigned code = bits & ((1U << width) - 1);
        bits >>= width;
        bitCount -= width;
        // Where a colour must come, the decoder takes even an end code, or after the start a clear code, for one.
        if (next == 0 && (code > clear || (code == clear && started))) throw DataError("the picture is damaged");
        if (code == clear) {
          width = codeSize + 1;
          next = 0;
          continue;
        }
        if (code == clear + 1) return;
        if (next == 0) {
          next = clear + 2;
          started = true;
        } else {
          if (code > next || next == kTableSize) throw DataError("the picture is damaged");
          lengths[next] = lengths[previous] + 1;
          if (++next == 1U << width && width < kLongestCode) ++width;
        }
        previous = code;
        decoded += lengths[code];
        if (decoded >= pixels) return;
      }
    }
  }
}

/// The decoder passes over an empty image, or one whose codes are too long for it, and then hunts through the bytes
/// that follow for another, whose size nobody has looked at; and it can crash on codes shorter than the format allows.
/// So the first image must be one that it decodes, with a code size of 2 to 8 bits, as the format has it.
void checkGif(ByteReader file) {
  const auto nextLength = [&] {
    const int low = file.readU8();
    return low | file.readU8() << 8;
  };
  const auto skipColourTable = [&](unsigned flags) { file.readBytes(flags & 0x80 ? 3U << ((flags & 7) + 1) : 0); };
  constexpr std::size_t kBeforeFlags = 10;
  file.readBytes(kBeforeFlags);
  const unsigned flags = file.readU8();
  file.readBytes(2);
  skipColourTable(flags);
  for (unsigned block = file.readU8(); block != ','; block = file.readU8()) {
    if (block != '!') continue;
    file.readU8();
    while (const std::size_t length = file.readU8()) file.readBytes(length);
  }
  file.readU32();
  const int width = nextLength();
  const int height = nextLength();
  checkSize(width, height);
  skipColourTable(file.readU8());
  const unsigned codeSize = file.readU8();
  if (width == 0 || height == 0 || codeSize < 2 || codeSize > 8) throw DataError("the picture is damaged");
  checkGifCodes(file, codeSize, static_cast<std::uint64_t>(width) * height);
}

struct Format {
  std::string_view signature;
  /// Looks at the declared size before the decoder asks for the memory.
  void (*check)(ByteReader file);
  /// Left to choose, the library would try a damaged file as every other format it knows, unchecked.
  SDL_Surface* (*decode)(SDL_RWops* file);
};

constexpr std::array<Format, 3> kFormats{{
    {"\x89PNG", checkPng, IMG_LoadPNG_RW},
    {"\xFF\xD8", checkJpeg, IMG_LoadJPG_RW},
    {"GIF8", checkGif, IMG_LoadGIF_RW},
}};

const Format& formatOf(std::string_view bytes) {
  for (const Format& format : kFormats) {
    if (bytes.starts_with(format.signature)) return format;
  }
  throw DataError("it is not a PNG, JPEG or GIF picture");
}

}  // namespace

RawPicture decodeRawPicture(std::string_view bytes) {
  const Format& format = formatOf(bytes);
  format.check(ByteReader(bytes));
  const QuietStandardError quiet;
  const Stream file(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  const Surface decoded(format.decode(file.get()), SDL_FreeSurface);
  const Surface argb(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB32, 0) : nullptr,
                     SDL_FreeSurface);
  if (!argb) throw DataError("the picture is damaged");

  RawPicture picture{argb->w, argb->h};
  const auto* row = static_cast<const char*>(argb->pixels);
  for (int y = 0; y < argb->h; ++y, row += argb->pitch) picture.pixels.append(row, argb->w * sizeof(Argb));
  return picture;
}

BitmapPtr decodePicture(std::string_view bytes) {
  const RawPicture picture = decodeRawPicture(bytes);
  return BitmapData::fromArgbBytes(picture.width, picture.height, picture.pixels);
}

}  // namespace varnel
