#pragma once

#include <string>
#include <string_view>

#include "platform/display/bitmap_data.h"

namespace varnel {

/// Pixels as the game's own formats hold them: alpha, red, green, blue, not premultiplied.
struct RawPicture {
  int width = 0;
  int height = 0;
  std::string pixels;
};

/// The picture in the bytes of a PNG, JPEG or GIF file. Both throw `DataError`, also for an absurd size.
RawPicture decodeRawPicture(std::string_view bytes);
BitmapPtr decodePicture(std::string_view bytes);

}  // namespace varnel
