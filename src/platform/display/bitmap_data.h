#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/decoding/picture_decoder.h"
#include "platform/display/decoded_budget.h"
#include "platform/display/fingerprint.h"
#include "platform/display/geometry.h"

namespace varnel {

class BitmapData;
class DisplayObject;

/// Pictures are shared by whatever shows or lists them. Null stands for a picture that is missing.
using BitmapPtr = std::shared_ptr<BitmapData>;

/// A buffer of 32-bit pixels. Every operation is clipped to the bitmaps it touches, so any position is safe.
/// The source of a copy or a drawing is never the bitmap itself.
/// Every bitmap holds its share of the `DecodedBudget` until its pixels are freed: whatever is cut, mirrored or copied
/// from a game's pictures counts as the pictures themselves do, and no script can make more of them than the budget has
/// room for.
class BitmapData {
 public:
  static constexpr std::int64_t kMostPixels = PictureLimits::kMostPixels;
  /// The memory of the largest bitmap that may be made.
  static constexpr std::uint64_t kLargestBytes = sizeof(std::uint32_t) * kMostPixels;

  /// Whether a picture of this size may be made. Anything larger is taken for a damaged or hostile file.
  static bool isSaneSize(std::int64_t width, std::int64_t height);

  /// A size that is not sane, or one that the budget has no room for, gives an empty bitmap, here and below.
  static BitmapPtr transparent(int width, int height, Argb fill = 0);
  /// A bitmap without alpha: a pixel copied into it keeps only its colour.
  static BitmapPtr solid(int width, int height, Rgb fill);
  /// `pixels` holds the rows from the top, four bytes a pixel: alpha, red, green, blue, not premultiplied.
  static BitmapPtr fromArgbBytes(int width, int height, std::string_view pixels);
  /// A transparent bitmap, or none when the size is not sane or the budget has no room: for whoever reports a refusal.
  static BitmapPtr tryTransparent(int width, int height, Argb fill = 0);
  /// The same, for pixels decoded from a file.
  static BitmapPtr decoded(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  PixelRect rect() const { return {0, 0, width(), height()}; }
  /// 0 outside the bitmap.
  Argb pixel(int x, int y) const;

  void fillRect(PixelRect area, Argb colour);
  /// Replaces the pixels from (x, y) on by `area` of the source.
  void copyPixels(const BitmapData& source, PixelRect area, int x, int y);
  /// Lays `area` of the source over the pixels from (x, y) on.
  void blendPixels(const BitmapData& source, PixelRect area, int x, int y);
  void draw(const BitmapData& source, const Matrix& matrix, bool smoothing = false);
  /// Draws the object in its own coordinates, through `matrix`.
  void draw(const DisplayObject& source, const Matrix& matrix = {});
  /// Adds `amount` to red, green and blue of every pixel, within 0 to 255.
  void shiftColours(int amount);

  /// An empty bitmap when the budget has no room for the copy.
  BitmapPtr clone() const;
  /// Frees the pixels for every holder, leaving a bitmap of 0 x 0.
  void dispose();

  bool hasAlpha() const { return hasAlpha_; }
  /// The rows from the top, premultiplied. Whoever writes to them calls `touch`.
  std::span<const std::uint32_t> pixels() const { return {pixels_.get(), static_cast<std::size_t>(width_) * height_}; }
  std::span<std::uint32_t> pixels() { return {pixels_.get(), static_cast<std::size_t>(width_) * height_}; }
  void touch() { revision_ = newRevision(); }
  std::uint64_t revision() const { return revision_; }

 private:
  /// The pixels are left as they come. The share stands for them, and the size is sane.
  BitmapData(int width, int height, bool hasAlpha, DecodedBudget::Share share);
  /// None when the size is not sane or the budget has no room; the pixels are left as they come.
  static BitmapPtr counted(int width, int height, bool hasAlpha);
  static BitmapPtr empty(bool hasAlpha) { return counted(0, 0, hasAlpha); }

  /// Calls `combine(from, to, count)` for each row of `area` of the source that falls on this bitmap at (x, y).
  template <class Combine>
  void forEachRow(const BitmapData& source, PixelRect area, int x, int y, Combine combine);

  int width_;
  int height_;
  bool hasAlpha_;
  std::unique_ptr<std::uint32_t[]> pixels_;
  std::uint64_t revision_ = newRevision();
  DecodedBudget::Share share_;
};

}  // namespace varnel
