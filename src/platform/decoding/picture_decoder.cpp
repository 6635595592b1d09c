#include "platform/decoding/picture_decoder.h"

#include <array>
#include <string_view>

#include "platform/decoding/picture_readers.h"

namespace varnel {

void decodePictureRows(const ByteSource& file, RowSink& sink) {
  std::array<char, 4> start{};
  const std::string_view signature(start.data(), file.read(0, start));
  if (signature.starts_with("\x89PNG")) return pictures::decodePng(file, sink);
  if (signature.starts_with("\xFF\xD8")) return pictures::decodeJpeg(file, sink);
  if (signature.starts_with("GIF8")) return pictures::decodeGif(file, sink);
  throw DataError("it is not a PNG, JPEG or GIF picture");
}

}  // namespace varnel
