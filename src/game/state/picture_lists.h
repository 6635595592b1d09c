#pragma once

#include <string_view>

#include "game/state/pictures.h"
#include "platform/io/big_endian.h"

namespace varnel {

/// The pictures of a ".vimg" file, and of a ".vimg2" file. Both throw `DataError`.
Pictures::List readPictureList(std::string_view file);
Pictures::NamedList readNamedPictureList(std::string_view file);

/// Reads the pixels of a picture whose size has been read. Throws `DataError`.
BitmapPtr readPixels(ByteReader& reader, std::uint32_t width, std::uint32_t height);

}  // namespace varnel
