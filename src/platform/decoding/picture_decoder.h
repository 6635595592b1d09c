#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/decoding/byte_source.h"

namespace varnel {

/// The largest picture that a game may show; anything larger is taken for a damaged or hostile file.
struct PictureLimits {
  static constexpr std::int64_t kLongestSide = 32'000;
  static constexpr std::int64_t kMostPixels = 64LL << 20;

  static bool allow(std::int64_t width, std::int64_t height) {
    return width >= 0 && height >= 0 && width <= kLongestSide && height <= kLongestSide &&
           width * height <= kMostPixels;
  }
};

/// Where a decoder puts a picture: told its size before the decoder asks for memory of its own, then given its rows.
class RowSink {
 public:
  RowSink() = default;
  RowSink(const RowSink&) = delete;
  RowSink& operator=(const RowSink&) = delete;
  virtual ~RowSink() = default;

  /// Throws `DataError` to refuse the picture.
  virtual void begin(int width, int height) = 0;
  /// Pixels of row `y`, four bytes each: alpha, red, green, blue, not premultiplied. They stand at `firstX`,
  /// `firstX + stepX` and so on: a whole row is at 0 by 1, and a pass of an interlaced picture fills every few pixels.
  virtual void putPixels(int y, int firstX, int stepX, std::span<const char> pixels) = 0;
};

/// Whether the bytes begin as a PNG, JPEG or GIF does, which decides the decoder that `decodePictureRows` takes.
bool hasPictureSignature(std::string_view start);

/// Decodes a PNG, JPEG or GIF, each by its own library with that library's limits set. Throws `DataError`, also for a
/// picture past `PictureLimits` and for one that its decoder would need too much memory or work for.
void decodePictureRows(const ByteSource& file, RowSink& sink);

}  // namespace varnel
