/*
 * Makes and changes pixel buffers whose colours are held premultiplied. One factory takes the
 * budget share and leaves the memory unset, so whoever asks it for a sized bitmap fills that
 * before handing it out. Fills, copies and blends run through one clipped row walk, which then
 * gives the bitmap a new revision; drawing with a matrix goes through a painter instead.
 */
#include "platform/display/bitmap_data.h"

#include <algorithm>
#include <utility>

#include "platform/display/painter.h"
#include "platform/display/pixel.h"
#include "platform/display/pixel_rows.h"

namespace varnel {
namespace {

/// A stretch of one axis that lies in the source and in the target.
struct Overlap {
  std::int64_t from;
  std::int64_t to;
  std::int64_t length;

  // Skips whatever lies before the first pixel of either side, then cuts the length at both far
  // ends; zero or less means no overlap. With start -2, wanted 10, a source of 5, at 3 and a
  // target of 6, 2 are skipped: from is 0, to is 5 and one pixel is left.
  Overlap(std::int64_t start, std::int64_t wanted, std::int64_t sourceSize, std::int64_t at, std::int64_t targetSize) {
    const std::int64_t skipped = std::max({std::int64_t{0}, -start, -at});
    from = start + skipped;
    to = at + skipped;
    length = std::min({wanted - skipped, sourceSize - from, targetSize - to});
  }
};

}  // namespace

bool BitmapData::isSaneSize(std::int64_t width, std::int64_t height) { return PictureLimits::allow(width, height); }

BitmapData::BitmapData(int width, int height, bool hasAlpha, DecodedBudget::Share share)
    : width_(width),
      height_(height),
      hasAlpha_(hasAlpha),
      pixels_(std::make_unique_for_overwrite<std::uint32_t[]>(static_cast<std::size_t>(width_) * height_)),
      share_(std::move(share)) {}

// The share is taken before the memory is asked for, so that a refusal asks for none.
BitmapPtr BitmapData::counted(int width, int height, bool hasAlpha) {
  DecodedBudget::Share share;
  if (!isSaneSize(width, height) || !share.grow(sizeof(std::uint32_t) * width * height)) return nullptr;
  // The constructor is private, which rules out `make_shared`. Should the allocation throw, the
  // share's destructor gives the bytes back.
  return BitmapPtr(new BitmapData(width, height, hasAlpha, std::move(share)));
}

BitmapPtr BitmapData::tryTransparent(int width, int height, Argb fill) {
  BitmapPtr bitmap = counted(width, height, true);
  if (bitmap) std::ranges::fill(bitmap->pixels(), premultiplied(fill));
  return bitmap;
}

BitmapPtr BitmapData::transparent(int width, int height, Argb fill) {
  BitmapPtr bitmap = tryTransparent(width, height, fill);
  return bitmap ? bitmap : empty(true);
}

BitmapPtr BitmapData::solid(int width, int height, Rgb fill) {
  BitmapPtr bitmap = transparent(width, height, opaque(fill));
  bitmap->hasAlpha_ = false;
  return bitmap;
}

BitmapPtr BitmapData::fromArgbBytes(int width, int height, std::string_view pixels) {
  BitmapPtr bitmap = counted(width, height, true);
  if (!bitmap) return empty(true);
  const std::span<std::uint32_t> target = bitmap->pixels();
  // Too few bytes give a bitmap of the full size with every pixel transparent; bytes past the last
  // pixel are ignored.
  if (pixels.size() < target.size_bytes()) {
    std::ranges::fill(target, 0);
  } else {
    readArgbRow(pixels.data(), target.data(), target.size());
  }
  return bitmap;
}

BitmapPtr BitmapData::decoded(int width, int height) { return tryTransparent(width, height); }

Argb BitmapData::pixel(int x, int y) const {
  return x < 0 || y < 0 || x >= width_ || y >= height_ ? 0
                                                       : straight(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

template <class Combine>
void BitmapData::forEachRow(const BitmapData& source, PixelRect area, int x, int y, Combine combine) {
  const Overlap across(area.x, area.width, source.width_, x, width_);
  const Overlap down(area.y, area.height, source.height_, y, height_);
  // A negative length would become a huge count in the cast below. The rows need no such check,
  // since their signed loop just does not run.
  if (across.length <= 0) return;
  for (std::int64_t row = 0; row < down.length; ++row) {
    combine(&source.pixels_[(down.from + row) * source.width_ + across.from],
            &pixels_[(down.to + row) * width_ + across.to], static_cast<std::size_t>(across.length));
  }
  touch();
}

void BitmapData::fillRect(PixelRect area, Argb colour) {
  const std::uint32_t fill = hasAlpha_ ? premultiplied(colour) : opaque(colour);
  // The bitmap stands as its own source only to borrow the clipping; the source pointer goes
  // unread.
  forEachRow(*this, area, area.x, area.y,
             [fill](const std::uint32_t*, std::uint32_t* to, std::size_t count) { std::fill_n(to, count, fill); });
}

void BitmapData::copyPixels(const BitmapData& source, PixelRect area, int x, int y) {
  // A plain copy would bring the source's alpha into a bitmap that has none.
  if (source.hasAlpha_ && !hasAlpha_) return forEachRow(source, area, x, y, copyColoursOfRow);
  forEachRow(source, area, x, y,
             [](const std::uint32_t* from, std::uint32_t* to, std::size_t count) { std::copy_n(from, count, to); });
}

void BitmapData::blendPixels(const BitmapData& source, PixelRect area, int x, int y) {
  forEachRow(source, area, x, y, blendRow);
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, bool smoothing) {
  Painter(*this, matrix).drawBitmap(source, smoothing);
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix) { Painter(*this, matrix).drawRoot(source); }

// A premultiplied channel runs from 0 to the pixel's alpha, so the amount is scaled likewise.
void BitmapData::shiftColours(int amount) {
  amount = std::clamp(amount, -0xFF, 0xFF);
  for (std::uint32_t& pixel : pixels()) {
    const int alpha = static_cast<int>(alphaOf(pixel));
    // With an amount of 100 and an alpha of 128 the shift is 50, so a channel of 100 stops at 128
    // instead of reaching 150.
    const int shift = amount * alpha / 0xFF;
    const auto channel = [&](int bits) {
      return static_cast<std::uint32_t>(std::min(std::max(static_cast<int>(pixel >> bits & 0xFF) + shift, 0), alpha))
             << bits;
    };
    pixel = (pixel & opaque(0)) | channel(16) | channel(8) | channel(0);
  }
  touch();
}

BitmapPtr BitmapData::clone() const {
  BitmapPtr copy = counted(width_, height_, hasAlpha_);
  if (!copy) return empty(hasAlpha_);
  std::ranges::copy(pixels(), copy->pixels().begin());
  return copy;
}

// Assigning over the object itself reaches every holder. The move frees the pixels before their
// share goes back to the budget, and brings a new revision with it.
void BitmapData::dispose() { *this = BitmapData(0, 0, hasAlpha_, {}); }

}  // namespace varnel
