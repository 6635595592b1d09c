/*
 * Turns the bytes of a picture file into pixels by handing the process's decoders a sink. The sink
 * learns the size in `begin`, takes the pixels through `putPixels`, and gives up its result in
 * `finished`. One sink fills a bitmap, the other a plain string. `begin` has to come first, since
 * both work out their addresses from the width it sets.
 */
#include "platform/io/picture_file.h"

#include <cstring>
#include <utility>

#include "platform/decoding/byte_source.h"
#include "platform/display/decoded_budget.h"
#include "platform/display/pixel_rows.h"
#include "platform/io/data_error.h"
#include "platform/io/decoders.h"

namespace varnel {
namespace {

constexpr std::size_t kPixelSize = 4;

/// Puts the decoder's rows straight into the bitmap, whose memory the budget has granted before the decoder goes on.
class BitmapTarget final : public RowSink {
 public:
  void begin(int width, int height) override { bitmap_ = newDecodedBitmap(width, height); }
  void putPixels(int y, int firstX, int stepX, std::span<const char> pixels) override {
    const auto width = static_cast<std::size_t>(bitmap_->width());
    // Row, first column and every step must lie within the size given to `begin`.
    std::uint32_t* row = bitmap_->pixels().subspan(y * width, width).data() + firstX;
    const std::size_t count = pixels.size() / kPixelSize;
    if (stepX == 1) return readArgbRow(pixels.data(), row, count);
    // Pixels of an interlaced pass lie apart: with firstX 4 and stepX 8 they go to columns 4, 12,
    // 20.
    for (std::size_t at = 0; at < count; ++at) readArgbRow(&pixels[at * kPixelSize], row + at * stepX, 1);
  }
  BitmapPtr finished() {
    // Still null when the decoder returned without ever calling `begin`.
    if (!bitmap_) throw DataError("the picture is damaged");
    bitmap_->touch();
    return std::move(bitmap_);
  }

 private:
  BitmapPtr bitmap_;
};

class RawTarget final : public RowSink {
 public:
  void begin(int width, int height) override {
    // The first factor is a `std::size_t`, so the product is not worked out in int. Pixels that
    // never arrive stay zero, which is transparent.
    picture_ = {width, height, std::string(kPixelSize * width * height, '\0')};
  }
  void putPixels(int y, int firstX, int stepX, std::span<const char> pixels) override {
    char* row = picture_.pixels.data() + kPixelSize * (static_cast<std::size_t>(y) * picture_.width + firstX);
    const std::size_t count = pixels.size() / kPixelSize;
    for (std::size_t at = 0; at < count; ++at) {
      std::memcpy(row + at * stepX * kPixelSize, &pixels[at * kPixelSize], kPixelSize);
    }
  }
  RawPicture finished() { return std::move(picture_); }

 private:
  RawPicture picture_;
};

}  // namespace

BitmapPtr newDecodedBitmap(std::int64_t width, std::int64_t height) {
  // Checked while still 64 bits wide, as the casts to int below could turn a huge size into a
  // plausible one.
  if (!BitmapData::isSaneSize(width, height)) throw DataError("the picture is absurdly large");
  BitmapPtr bitmap = BitmapData::decoded(static_cast<int>(width), static_cast<int>(height));
  if (!bitmap) throw DataError(DecodedBudget::refusal("it"));
  return bitmap;
}

BitmapPtr decodePicture(std::string_view bytes) { return decodePicture(MemoryBytes(bytes)); }

BitmapPtr decodePicture(const ByteSource& file) {
  BitmapTarget target;
  Decoders::ofProcess().decodePicture(file, target);
  return target.finished();
}

RawPicture decodeRawPicture(std::string_view bytes) {
  RawTarget target;
  Decoders::ofProcess().decodePicture(MemoryBytes(bytes), target);
  return target.finished();
}

}  // namespace varnel
