#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/decoding/picture_decoder.h"
#include "platform/decoding/under_sanitizer.h"
#include "platform/io/files.h"
#include "support/data_failure.h"
#include "support/sample_files.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::HasSubstr;

/// The rows as they come, in the game's own layout, with the count of pixels put.
struct Collected final : RowSink {
  void begin(int w, int h) override {
    width = w;
    height = h;
    pixels.assign(std::size_t{4} * w * h, '\0');
  }
  void putPixels(int y, int firstX, int stepX, std::span<const char> row) override {
    for (std::size_t at = 0; at < row.size() / 4; ++at) {
      const std::size_t x = firstX + at * stepX;
      pixels.replace(4 * (std::size_t{1} * y * width + x), 4, &row[4 * at], 4);
      ++put;
    }
  }

  int width = -1;
  int height = -1;
  std::string pixels;
  std::size_t put = 0;
};

std::unique_ptr<Collected> decoded(const std::string& file) {
  auto rows = std::make_unique<Collected>();
  decodePictureRows(MemoryBytes(file), *rows);
  return rows;
}

// Each file beside its pixels as the game has always shown them, kept as a plain PNG of eight bits a channel. Two
// were shown wrongly before, and are kept as they should look: grey with a transparent shade, and four inks.
TEST(PictureDecoder, EachKindOfPngAndJpegShowsThePixelsRecorded) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(VARNEL_FIXTURES) / "pictures")) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(".pixels.png") && !name.ends_with(".md")) files.push_back(entry.path());
  }
  ASSERT_GE(files.size(), 29);
  for (const fs::path& file : files) {
    const auto shown = decoded(readFile(file));
    const auto recorded = decoded(readFile(file.string() + ".pixels.png"));
    EXPECT_EQ(std::pair(shown->width, shown->height), std::pair(recorded->width, recorded->height)) << file;
    EXPECT_TRUE(shown->pixels == recorded->pixels) << file;
    EXPECT_EQ(shown->put, std::size_t{1} * shown->width * shown->height) << file << ": every pixel once";
  }
}

// Each before the work that it would cost, or, for the last, once it has had the 16 scans that its size allows. The one
// of 99 scans took 9 s to decode in full.
TEST(PictureDecoder, KnownBombsAreRefusedAtOnceByTheirLibrariesLimits) {
  for (const auto& [name, reason] :
       {std::pair{"png-1x1-120-ztxt-chunks-903kb-takes-940mib.png", "chunks of more than 8 MiB"},
        {"jpeg-progressive-1000-empty-scans-10kb-freezes.jpg", "its scans are out of sequence"},
        {"jpeg-32x32-190-scans-3kb.jpg", "it is stored in more than 100 scans"},
        {"jpeg-32000x2097-cmyk-176bytes.jpg",
         "stored in several scans, 32000 x 2097 pixels of 4 channels would take more than 384 MiB to decode"},
        {"jpeg-8192x8192-arithmetic-99-refinement-scans-1484-bytes-takes-9s.jpg", "its scans are out of sequence"},
        {"jpeg-8192x8192-grey-18-scans-432-bytes.jpg",
         "it is stored in more than 16 scans, too many for 8192 x 8192 pixels"}}) {
    Collected rows;
    [[maybe_unused]] const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT(failureOf([&] { decodePictureRows(MemoryBytes(fixture("hostile/"s + name)), rows); }),
                HasSubstr(reason))
        << name;
#if !defined(VARNEL_UNDER_SANITIZER)
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << name;
#endif
  }
}

/// The size, the pixels put and the colour of the first, for a picture too large to keep in a test.
struct Counted final : RowSink {
  void begin(int w, int h) override { size = {w, h}; }
  void putPixels(int y, int firstX, int, std::span<const char> row) override {
    if (y == 0 && firstX == 0) {
      for (std::size_t at = 0; at < 3; ++at) colour[at] = static_cast<unsigned char>(row[1 + at]);
    }
    put += row.size() / 4;
  }

  std::pair<int, int> size{-1, -1};
  std::array<int, 3> colour{};
  std::size_t put = 0;
};

// A picture stored in several scans is held whole until the last: three colours at the largest size, refined bit by bit
// in 13 scans, and four inks up to 48 Mi pixels, all within the decoder's memory.
TEST(PictureDecoder, PicturesStoredInSeveralScansDecodeUpToWhatTheDecoderCanHold) {
  struct Case {
    const char* name;
    std::pair<int, int> size;
    std::array<int, 3> colour;
    std::string reason;
  };
  for (const auto& [name, size, colour, reason] :
       {Case{"jpeg-8192x8192-progressive-444-13-scans.jpg", {8192, 8192}, {60, 110, 160}, ""},
        Case{"jpeg-8192x6144-progressive-cmyk.jpg", {8192, 6144}, {49, 90, 131}, ""},
        Case{"jpeg-8192x6145-progressive-cmyk.jpg",
             {-1, -1},
             {0, 0, 0},
             "stored in several scans, 8192 x 6145 pixels of 4 channels would take more than 384 MiB to decode"}}) {
    Counted rows;
    EXPECT_EQ(failureOf([&] { decodePictureRows(MemoryBytes(fixture("large/"s + name)), rows); }), reason) << name;
    EXPECT_EQ(rows.size, size) << name;
    EXPECT_EQ(rows.put, reason.empty() ? std::size_t{1} * size.first * size.second : 0) << name;
    for (std::size_t at = 0; at < 3; ++at) EXPECT_NEAR(rows.colour[at], colour[at], 2) << name;
  }
}

}  // namespace
}  // namespace varnel
