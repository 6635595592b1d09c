/*
 * Tells a picture's format from its first bytes alone and hands the whole file to that format's
 * reader, or throws when no signature fits.
 */
#include "platform/decoding/picture_decoder.h"

#include <array>
#include <string_view>

#include "platform/decoding/picture_readers.h"

namespace varnel {

namespace {

constexpr std::string_view kPng = "\x89PNG";
constexpr std::string_view kJpeg = "\xFF\xD8";
constexpr std::string_view kGif = "GIF8";

}  // namespace

bool hasPictureSignature(std::string_view start) {
  return start.starts_with(kPng) || start.starts_with(kJpeg) || start.starts_with(kGif);
}

void decodePictureRows(const ByteSource& file, RowSink& sink) {
  std::array<char, 4> start{};
  // A file of fewer than four bytes gives a shorter view, so the zeros left in the array are not
  // compared.
  const std::string_view signature(start.data(), file.read(0, start));
  if (signature.starts_with(kPng)) return pictures::decodePng(file, sink);
  if (signature.starts_with(kJpeg)) return pictures::decodeJpeg(file, sink);
  if (signature.starts_with(kGif)) return pictures::decodeGif(file, sink);
  throw DataError("it is not a PNG, JPEG or GIF picture");
}

}  // namespace varnel
