/*
 * Feeds hand-built packed files to the picture list, named picture list and map readers, and
 * checks what they make of them. A test joins big-endian sizes and pixel bytes into a content
 * string, wraps it with stored() and passes the result to a reader. The last test cuts and damages
 * the same kinds of content and expects DataError.
 */
#include <cstdint>
#include <string>

#include <gmock/gmock.h>

#include "game/state/map_file.h"
#include "game/state/picture_lists.h"
#include "platform/io/data_error.h"

namespace varnel {
namespace {

using namespace std::string_literals;

/// A zlib stream of one stored block, so that none of our own code has written what is read.
std::string stored(const std::string& content) {
  constexpr std::uint32_t kAdlerBase = 65521;
  std::uint32_t low = 1;
  std::uint32_t high = 0;
  for (const unsigned char byte : content) {
    low = (low + byte) % kAdlerBase;
    high = (high + low) % kAdlerBase;
  }
  const auto byte = [](std::size_t value) { return std::string(1, static_cast<char>(value)); };
  const std::size_t size = content.size();
  // After the two header bytes, 1 marks a final stored block. Its length and the complement follow
  // with the low byte first, while the checksum goes high byte first. The length has two bytes, so
  // content must stay below 65536 bytes.
  return "\x78\x01\x01" + byte(size) + byte(size >> 8) + byte(~size) + byte(~size >> 8) + content + byte(high >> 8) +
         byte(high) + byte(low >> 8) + byte(low);
}

// Width comes before height, four bytes each. The s suffix is needed because a plain literal would
// end at its first zero byte.
const std::string kOneByOne = "\0\0\0\1\0\0\0\1"s;
const std::string kTwoByOne = "\0\0\0\2\0\0\0\1"s;
const std::string kOneByTwo = "\0\0\0\1\0\0\0\2"s;
const std::string kSlate = "\xFF\x11\x22\x33"s;
const std::string kHalfRed = "\x80\xFF\0\0"s;
const std::string kClear = "\0\xAA\xBB\xCC"s;

TEST(PictureList, HoldsItsPicturesInOrderWithStraightAlpha) {
  const auto list = readPictureList(stored(kTwoByOne + kSlate + kHalfRed + kOneByTwo + kClear + kSlate));
  ASSERT_EQ(list.size(), 2);
  EXPECT_EQ(list[0]->pixel(0, 0), 0xFF112233);
  EXPECT_EQ(list[0]->pixel(1, 0), 0x80FF0000);
  EXPECT_EQ(list[1]->pixel(0, 0), 0);
  EXPECT_EQ(list[1]->pixel(0, 1), 0xFF112233);
  EXPECT_TRUE(readPictureList(stored("")).empty());
}

TEST(PictureList, APictureWithoutPixelsKeepsTheNumbersOfTheOthers) {
  // The 0 by 5 picture has no pixel bytes but still takes position 0, so the slate one is found at
  // 1.
  const auto list = readPictureList(stored("\0\0\0\0\0\0\0\5"s + kOneByOne + kSlate));
  ASSERT_EQ(list.size(), 2);
  EXPECT_EQ(list[1]->pixel(0, 0), 0xFF112233);
}

TEST(PictureList, OfTwoWithOneNameTheLaterHolds) {
  const std::string name = "\0\0\0\3火"s;
  const auto list = readNamedPictureList(stored(name + kOneByOne + kHalfRed + name + kOneByOne + kSlate));
  ASSERT_EQ(list.size(), 1);
  EXPECT_EQ(list.at("火")->pixel(0, 0), 0xFF112233);
}

TEST(MapFile, SplitsItsGridWithoutTrimmingAndIgnoresAFewBytesAfterThePixels) {
  // The length 8 counts the grid text with its line breaks. It stands in a literal of its own, as
  // the 0 after it would otherwise join the hex escape.
  const MapFile map = MapFile::read(stored(kOneByTwo + "\0\x08"s + "0, 1\r\n7\n" + kSlate + kHalfRed + "more"));
  EXPECT_EQ(map.grid, (CodeGrid{{"0", " 1\r"}, {"7"}, {""}}));
  EXPECT_EQ(map.picture->pixel(0, 1), 0x80FF0000);
  EXPECT_THROW(MapFile::read(stored(kOneByTwo + "\0\0"s + kSlate + kHalfRed + kSlate + kHalfRed)), DataError)
      << "a second picture's worth";
  EXPECT_EQ(MapFile::read(stored(kOneByOne + "\0\0"s + kSlate)).grid, CodeGrid{{""}});
}

TEST(PackedFiles, AreRefusedWhereverTheyAreCutShortOrDamaged) {
  const struct {
    std::string content;
    void (*read)(std::string_view);
  } formats[]{
      {kOneByOne + kSlate, [](std::string_view file) { readPictureList(file); }},
      {"\0\0\0\1n"s + kOneByOne + kSlate, [](std::string_view file) { readNamedPictureList(file); }},
      {kOneByOne + "\0\1"s + "0" + kSlate, [](std::string_view file) { MapFile::read(file); }},
  };
  for (const auto& [content, read] : formats) {
    std::string file = stored(content);
    EXPECT_NO_THROW(read(file));
    // The shortened content is packed again with a valid checksum, so the format reader itself
    // must notice the cut. Size 0 is left out because an empty picture list is valid.
    for (std::size_t size = 1; size < content.size(); ++size)
      EXPECT_THROW(read(stored(content.substr(0, size))), DataError) << size;
    for (std::size_t size = 0; size < file.size(); ++size) EXPECT_THROW(read(file.substr(0, size)), DataError) << size;
    EXPECT_THROW(read(stored(std::string(16, '\xFF').replace(8, 2, 2, '\0'))), DataError) << "absurd sizes";
    file.back() ^= 1;
    EXPECT_THROW(read(file), DataError) << "a wrong check value";
  }
}

}  // namespace
}  // namespace varnel
