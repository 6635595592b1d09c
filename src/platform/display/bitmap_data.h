#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/display/geometry.h"

namespace varnel {

class BitmapData;
class DisplayObject;

/// Pictures are shared by whatever shows or lists them. Null stands for a picture that is missing.
using BitmapPtr = std::shared_ptr<BitmapData>;

/// A buffer of 32-bit pixels. Every operation is clipped to the bitmaps it touches, so any position is safe.
class BitmapData {
 public:
  /// Whether a picture of this size may be made. Anything larger is taken for a damaged or hostile file.
  static bool isSaneSize(std::int64_t width, std::int64_t height);

  /// A size that is not sane gives an empty bitmap, here and below.
  static BitmapPtr transparent(int width, int height, Argb fill = 0);
  /// A bitmap without alpha: a pixel copied into it keeps only its colour.
  static BitmapPtr solid(int width, int height, Rgb fill);
  /// `pixels` holds the rows from the top, four bytes a pixel: alpha, red, green, blue, not premultiplied.
  static BitmapPtr fromArgbBytes(int width, int height, std::string_view pixels);

  int width() const;
  int height() const;
  PixelRect rect() const { return {0, 0, width(), height()}; }
  /// 0 outside the bitmap.
  Argb pixel(int x, int y) const;

  /// Replaces the pixels from (x, y) on by `area` of the source.
  void copyPixels(const BitmapData& source, PixelRect area, int x, int y);
  /// Lays `area` of the source over the pixels from (x, y) on.
  void blendPixels(const BitmapData& source, PixelRect area, int x, int y);
  void draw(const BitmapData& source, const Matrix& matrix, bool smoothing = false);
  /// Draws the object in its own coordinates, through `matrix`.
  void draw(const DisplayObject& source, const Matrix& matrix = {});
  /// Adds `amount` to red, green and blue of every pixel, within 0 to 255.
  void shiftColours(int amount);

  BitmapPtr clone() const;
  /// Frees the pixels for every holder, leaving a bitmap of 0 x 0.
  void dispose();
};

}  // namespace varnel
