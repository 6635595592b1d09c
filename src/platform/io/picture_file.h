#pragma once

#include <string>
#include <string_view>

#include "platform/decoding/byte_source.h"
#include "platform/display/bitmap_data.h"

namespace varnel {

/// Pixels as the game's own formats hold them: alpha, red, green, blue, not premultiplied.
struct RawPicture {
  int width = 0;
  int height = 0;
  std::string pixels;
};

/// The picture in the bytes of a PNG, JPEG or GIF file, counted against the `DecodedBudget` for as long as it lives.
/// Throws `DataError`, also for an absurd size and for one that the budget has no room for.
BitmapPtr decodePicture(std::string_view bytes);
/// The same for a file read where it lies, as its decoder asks for its bytes.
BitmapPtr decodePicture(const ByteSource& file);
/// The same pixels as the game's own formats hold them, for the tools that write those. Throws `DataError`.
RawPicture decodeRawPicture(std::string_view bytes);

/// A transparent bitmap for pixels read from a file, counted against the `DecodedBudget` for as long as it lives.
/// Throws `DataError` for an absurd size, and when the budget has no room for it.
BitmapPtr newDecodedBitmap(std::int64_t width, std::int64_t height);

}  // namespace varnel
