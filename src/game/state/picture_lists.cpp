/*
 * Reads picture lists from inflated files, record after record until the bytes end. Each record is
 * a width, a height and the pixels, preceded in a named list by the length and text of its name.
 * Both list readers go through `readPicture`, which caps the count, and `readPixels`, which checks
 * the size.
 */
#include "game/state/picture_lists.h"

#include "platform/display/pixel_rows.h"
#include "platform/io/data_error.h"
#include "platform/io/picture_file.h"
#include "platform/io/zlib_stream.h"

namespace varnel {
namespace {

/// Records without pixels are so small that a short file could hold millions.
constexpr std::size_t kMostPictures = 100'000;

BitmapPtr readPicture(ByteReader& reader, std::size_t countSoFar) {
  // Checked before the record is read, so a list may hold exactly `kMostPictures`.
  if (countSoFar == kMostPictures) throw DataError("it holds an absurd number of pictures");
  const std::uint32_t width = reader.readU32();
  return readPixels(reader, width, reader.readU32());
}

}  // namespace

BitmapPtr readPixels(ByteReader& reader, std::uint32_t width, std::uint32_t height) {
  if (!BitmapData::isSaneSize(width, height)) throw DataError("a picture in it is absurdly large");
  // `sizeof` makes the product a `std::size_t`, so it is not cut to 32 bits.
  const std::string_view pixels = reader.readBytes(sizeof(Argb) * width * height);
  BitmapPtr bitmap = newDecodedBitmap(width, height);
  readArgbRow(pixels.data(), bitmap->pixels().data(), bitmap->pixels().size());
  bitmap->touch();
  return bitmap;
}

Pictures::List readPictureList(std::string_view file) {
  const Inflated content(file);
  Pictures::List list;
  for (ByteReader reader(content.bytes()); !reader.atEnd();) list.push_back(readPicture(reader, list.size()));
  return list;
}

Pictures::NamedList readNamedPictureList(std::string_view file) {
  const Inflated content(file);
  Pictures::NamedList list;
  for (ByteReader reader(content.bytes()); !reader.atEnd();) {
    std::string name(reader.readBytes(reader.readU32()));
    // A repeated name replaces the earlier picture.
    list.insert_or_assign(std::move(name), readPicture(reader, list.size()));
  }
  return list;
}

}  // namespace varnel
