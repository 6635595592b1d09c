#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/decoding/picture_decoder.h"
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

TEST(PictureDecoder, KnownBombsAreRefusedAtOnceByTheirLibrariesLimits) {
  for (const auto& [name, reason] :
       {std::pair{"png-1x1-120-ztxt-chunks-903kb-takes-940mib.png", "chunks of more than 8 MiB"},
        {"jpeg-progressive-1000-empty-scans-10kb-freezes.jpg", "more than 100 scans"},
        {"jpeg-32000x2097-cmyk-176bytes.jpg", "decoding it would take more than 256 MiB"}}) {
    Collected rows;
    EXPECT_THAT(failureOf([&] { decodePictureRows(MemoryBytes(fixture("hostile/"s + name)), rows); }),
                HasSubstr(reason))
        << name;
  }
}

TEST(PictureDecoder, ARefusedSizeStopsTheDecoder) {
  struct Refusing final : RowSink {
    void begin(int, int) override { throw DataError("no room"); }
    void putPixels(int, int, int, std::span<const char>) override { ADD_FAILURE() << "a row after the refusal"; }
  };
  for (const char* name : {"rgb8.png", "jpeg-progressive.jpg"}) {
    Refusing rows;
    EXPECT_EQ(failureOf([&] { decodePictureRows(MemoryBytes(fixture("pictures/"s + name)), rows); }), "no room");
  }
}

}  // namespace
}  // namespace varnel
