/*
 * Compares the loading of a compressed picture list with zlib's bare decompression of the same
 * file. Whichever benchmark runs first has the file painted and written, and both then use it
 * until the program ends. Only loadPictures reads the file within the timing, yet the bound of 1
 * lets it take no longer than zlib alone.
 */
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include "game/state/picture_lists.h"
#include "platform/io/big_endian.h"
#include "platform/io/files.h"
#include "platform/io/zlib_stream.h"
#include "ratio.h"
#include "support/temp_folder.h"

namespace varnel {
namespace {

constexpr int kFrameSize = 64;
// Sixteen frames make 1024 rows, so a sheet is 64 x 1024 x 4 bytes, or 256 KiB.
constexpr int kSheetHeight = 16 * kFrameSize;
/// 32 MiB of pixels.
constexpr int kSheets = 128;

/// A figure in every frame: shaded and grainy, with a soft edge and nothing around it.
Argb pixelAt(int x, int y, int sheet, std::minstd_rand& grain) {
  constexpr double kMiddle = kFrameSize / 2.0;
  // The distance inward from the edge of a disc of radius 28, which leaves four pixels free on
  // each side of the frame. The remainder repeats the figure down the sheet.
  const double depth = 28 - std::hypot(x - kMiddle, y % kFrameSize - kMiddle);
  if (depth <= 0) return 0;
  // Half a pixel inside the edge gives 64, and from two pixels inward the figure is opaque.
  const auto alpha = static_cast<Argb>(std::min(255.0, depth * 128));
  // The factor puts one value into both low bytes. It is at most 3 * 63 + 7 = 196, so nothing
  // carries into the next byte.
  return alpha << 24 | sheet << 16 | (0x000101 * (3 * x + grain() % 8));
}

struct PackedList {
  PackedList() {
    // The default seed gives the same grain, and so the same file content, in every run.
    std::minstd_rand grain;
    std::string content;
    for (int sheet = 0; sheet < kSheets; ++sheet) {
      appendU32(content, kFrameSize);
      appendU32(content, kSheetHeight);
      for (int y = 0; y < kSheetHeight; ++y) {
        for (int x = 0; x < kFrameSize; ++x) appendU32(content, pixelAt(x, y, sheet, grain));
      }
    }
    contentSize = content.size();
    replaceFile(path, deflated(content));
  }

  const TempFolder folder;
  // Built from folder, so it must stay declared after it.
  const std::filesystem::path path = folder.path() / "sheets.vimg";
  std::size_t contentSize = 0;
};

const PackedList& packedList() {
  static const PackedList list;
  return list;
}

void loadPictures(benchmark::State& state) {
  const PackedList& list = packedList();
  for (auto _ : state) benchmark::DoNotOptimize(readPictureList(readFile(list.path)));
}
BENCHMARK(loadPictures)->Unit(benchmark::kMillisecond);

/// zlib is handed the file's bytes, and memory that is ready for their content.
void zlibUncompress(benchmark::State& state) {
  const std::string file = readFile(packedList().path);
  std::vector<Bytef> content(packedList().contentSize);
  for (auto _ : state) {
    // uncompress takes the room in the buffer here and overwrites it with the length written, so
    // it is set anew each time.
    uLongf size = content.size();
    if (uncompress(content.data(), &size, reinterpret_cast<const Bytef*>(file.data()), file.size()) != Z_OK)
      state.SkipWithError("zlib cannot read the file");
  }
}
BENCHMARK(zlibUncompress)->Unit(benchmark::kMillisecond);

const Ratios kRatios{
    {"Time to load 32 MiB of pictures to that of zlib's uncompress alone", "loadPictures", "zlibUncompress", 1},
};

}  // namespace
}  // namespace varnel
