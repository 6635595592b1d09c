#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <gif_lib.h>

#include "platform/decoding/picture_readers.h"

namespace varnel::pictures {
namespace {

int readGifBytes(GifFileType* gif, GifByteType* to, int wanted) {
  auto& reader = *static_cast<SourceReader*>(gif->UserData);
  try {
    return static_cast<int>(reader.read({reinterpret_cast<char*>(to), static_cast<std::size_t>(std::max(wanted, 0))}));
  } catch (const DataError&) {
    return 0;
  }
}

void closeGif(GifFileType* gif) {
  int error = 0;
  DGifCloseFile(gif, &error);
}

using GifFile = std::unique_ptr<GifFileType, decltype(&closeGif)>;

void orFail(int result) {
  if (result == GIF_ERROR) throw damaged();
}

/// The transparent index of a graphics control extension, or -1; what follows an extension is passed over.
int readExtension(GifFileType& gif, int transparent) {
  constexpr int kFlagsAt = 1;
  constexpr int kIndexAt = 4;
  int code = 0;
  GifByteType* block = nullptr;
  orFail(DGifGetExtension(&gif, &code, &block));
  if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= kIndexAt) {
    transparent = (block[kFlagsAt] & 1) != 0 ? block[kIndexAt] : -1;
  }
  while (block) orFail(DGifGetExtensionNext(&gif, &block));
  return transparent;
}

/// Each colour as four bytes of alpha, red, green, blue. An index beyond the table, which only a damaged file uses,
/// is opaque black; the transparent index is clear.
std::vector<char> coloursOf(const ColorMapObject* table, int transparent) {
  constexpr std::size_t kIndices = 256;
  std::vector<char> colours(kIndices * kPixelSize);
  for (std::size_t index = 0; index < kIndices; ++index) {
    char* colour = &colours[index * kPixelSize];
    colour[0] = '\xFF';
    if (table && static_cast<int>(index) < table->ColorCount) {
      const GifColorType& entry = table->Colors[index];
      colour[1] = static_cast<char>(entry.Red);
      colour[2] = static_cast<char>(entry.Green);
      colour[3] = static_cast<char>(entry.Blue);
    }
    if (static_cast<int>(index) == transparent) colour[0] = 0;
  }
  return colours;
}

/// The rows in the order that they are stored: interlaced, in four passes.
std::vector<int> rowOrder(int height, bool interlaced) {
  std::vector<int> rows;
  rows.reserve(height);
  if (!interlaced) {
    for (int y = 0; y < height; ++y) rows.push_back(y);
    return rows;
  }
  for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
    for (int y = first; y < height; y += step) rows.push_back(y);
  }
  return rows;
}

}  // namespace

/// Only the first image is read, at its own size; a GIF may hold more, and a screen larger than its image.
void decodeGif(const ByteSource& file, RowSink& sink) {
  SourceReader reader(file);
  int error = 0;
  const GifFile gif(DGifOpen(&reader, readGifBytes, &error), closeGif);
  if (!gif) throw damaged();
  int transparent = -1;
  for (GifRecordType record = UNDEFINED_RECORD_TYPE; record != IMAGE_DESC_RECORD_TYPE;) {
    orFail(DGifGetRecordType(gif.get(), &record));
    if (record == TERMINATE_RECORD_TYPE) throw DataError("the picture holds no image");
    if (record == EXTENSION_RECORD_TYPE) transparent = readExtension(*gif, transparent);
  }
  orFail(DGifGetImageDesc(gif.get()));
  const GifImageDesc& image = gif->Image;
  begin(sink, image.Width, image.Height);
  const auto width = static_cast<std::size_t>(image.Width);
  if (width == 0) return;

  const std::vector<char> colours = coloursOf(image.ColorMap ? image.ColorMap : gif->SColorMap, transparent);
  std::vector<GifPixelType> indices(width);
  std::vector<char> row(kPixelSize * width);
  for (const int y : rowOrder(image.Height, image.Interlace)) {
    orFail(DGifGetLine(gif.get(), indices.data(), image.Width));
    for (std::size_t x = 0; x < width; ++x) {
      std::memcpy(&row[x * kPixelSize], &colours[indices[x] * kPixelSize], kPixelSize);
    }
    sink.putPixels(y, 0, 1, row);
  }
}

}  // namespace varnel::pictures
