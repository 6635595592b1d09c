#pragma once

#include <string>
#include <string_view>

#include "platform/decoding/byte_source.h"
#include "platform/display/geometry.h"

namespace varnel {

/// The bytes of a PNG file of one colour.
std::string pngFile(int width, int height, Argb fill);
/// The bytes of a WAV file of a moment's silence.
std::string wavFile();

/// A file of the test fixtures, by its path below them.
std::string fixture(std::string_view path);
/// All the bytes of a source.
std::string bytesOf(const ByteSource& source);

}  // namespace varnel
