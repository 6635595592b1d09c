#pragma once

#include <string_view>

#include "platform/display/bitmap_data.h"

namespace varnel {

/// The picture in the bytes of a PNG, JPEG or GIF file. Throws `DataError`, also for an absurd size.
BitmapPtr decodePicture(std::string_view bytes);

}  // namespace varnel
