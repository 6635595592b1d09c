/*
 * Decodes pictures and opens resource packs from bytes, sound and damaged alike, and checks
 * pixels, reasons for refusal and the memory accounted for. Small files are constants that patched
 * alters at a known offset; larger ones come from the fixtures folder. Decoded bitmaps and opened
 * packs draw on one DecodedBudget counter shared by the whole process, so the tests compare it
 * with its value at their start. A picture from a pack is a new bitmap with a share of its own,
 * whereas sounds share the pack's bytes.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/display/decoded_budget.h"
#include "platform/io/files.h"
#include "platform/io/picture_file.h"
#include "platform/io/resource_pack.h"
#include "platform/io/sound_file.h"
#include "support/data_failure.h"
#include "support/sample_files.h"

namespace varnel {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

/// Three by two pixels of 0xC04020.
const std::string kJpeg =
    "\xFF\xD8\xFF\xE0\x00\x10\x4A\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xFF\xDB\x00\x43\x00\x03\x02\x02"
    "\x03\x02\x02\x03\x03\x03\x03\x04\x03\x03\x04\x05\x08\x05\x05\x04\x04\x05\x0A\x07\x07\x06\x08\x0C\x0A\x0C\x0C\x0B"
    "\x0A\x0B\x0B\x0D\x0E\x12\x10\x0D\x0E\x11\x0E\x0B\x0B\x10\x16\x10\x11\x13\x14\x15\x15\x15\x0C\x0F\x17\x18\x16\x14"
    "\x18\x12\x14\x15\x14\xFF\xDB\x00\x43\x01\x03\x04\x04\x05\x04\x05\x09\x05\x05\x09\x14\x0D\x0B\x0D\x14\x14\x14\x14"
    "\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14"
    "\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\xFF\xC0\x00\x11\x08\x00\x02\x00\x03\x03"
    "\x01\x11\x00\x02\x11\x01\x03\x11\x01\xFF\xC4\x00\x14\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x07\xFF\xC4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xC4\x00"
    "\x15\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x07\x08\xFF\xC4\x00\x14\x11\x01\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xDA\x00\x0C\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00"
    "\x32\x0D\x2B\x37\xFF\xD9"s;
/// One red pixel.
const std::string kGif = "GIF89a\1\0\1\0\x80\0\0\xFF\0\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2\x44\1\0;"s;
/// Twelve by twelve pixels of sixteen colours at random, whose codes grow from five bits to eight.
const std::string kNoisyGifHex =
    "4749463837610c000c00b3000040bfa0b04fb850afc8c03fe0609ff000ff00d02f08708f1810ef28e01f30807f4020df50f00f58906f"
    "6830cf78a05f902c000000000c000c00000465f08181960b885463d65906e21c0845028d01388de01081b3648cf12449d01cc2d730b7"
    "86c52090d42a8f478091582c148c5923d118040a391723d3001c0683a8203150000c0a436070002c04de43812150340ae7800441060f"
    "1c0c14040b04092e0f220511003b";
/// The entry "甲.ogg", which holds "OggS".
const std::string kZip =
    "\x50\x4B\x03\x04\x14\x00\x00\x08\x00\x00\x00\x78\x9A\x5D\xFC\xB7\x75\x77\x04\x00\x00\x00\x04\x00\x00\x00\x07\x00"
    "\x00\x00\xE7\x94\xB2\x2E\x6F\x67\x67\x4F\x67\x67\x53\x50\x4B\x01\x02\x14\x03\x14\x00\x00\x08\x00\x00\x00\x78\x9A"
    "\x5D\xFC\xB7\x75\x77\x04\x00\x00\x00\x04\x00\x00\x00\x07\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x80\x01\x00"
    "\x00\x00\x00\xE7\x94\xB2\x2E\x6F\x67\x67\x50\x4B\x05\x06\x00\x00\x00\x00\x01\x00\x01\x00\x35\x00\x00\x00\x29\x00"
    "\x00\x00\x00\x00"s;

// Overwrites bytes from the given place on and returns the altered copy; the argument is taken by
// value, so the constants stay as they are. The length is kept as long as the patch ends within
// the bytes, and a place past the end throws.
std::string patched(std::string bytes, std::size_t place, const std::string& patch) {
  return bytes.replace(place, patch.size(), patch);
}

TEST(PictureFile, TheContentDecidesTheFormat) {
  // Each pixel is four bytes, alpha first. The colours stay 0xC0, 0x40 and 0x20 under an alpha of
  // 1, so raw pixels are not multiplied by it.
  EXPECT_EQ(decodeRawPicture(pngFile(2, 1, 0x01C04020)).pixels, "\x01\xC0\x40\x20\x01\xC0\x40\x20");
  EXPECT_EQ(decodeRawPicture(kGif).pixels, "\xFF\xFF\0\0"s);
  const RawPicture jpeg = decodeRawPicture(kJpeg);
  EXPECT_EQ(jpeg.width, 3);
  EXPECT_EQ(jpeg.height, 2);
  // JPEG is lossy, hence the tolerance. Byte 1 is the first pixel's red, and without the cast a
  // signed char would make 0xC0 negative.
  EXPECT_NEAR(static_cast<unsigned char>(jpeg.pixels.at(1)), 0xC0, 3);
}

TEST(PictureFile, AnAbsurdSizeIsRefusedBeforeDecoding) {
  // The patches overwrite width and height in each header. In the PNG they start at byte 16, after
  // the signature and the chunk's length and name, and become 65536 each, whose product wraps to 0
  // in 32 bits. The JPEG gets 61440 each and the GIF 65535. The PNG's header checksum no longer
  // fits either, yet the size must be the reason given.
  for (const std::string& file :
       {patched(pngFile(1, 1, 0), 16, "\0\1\0\0\0\1\0\0"s), patched(kJpeg, kJpeg.find("\xFF\xC0") + 5, "\xF0\0\xF0\0"s),
        patched(kGif, kGif.find(',') + 5, "\xFF\xFF\xFF\xFF")}) {
    EXPECT_THAT(failureOf([&] { decodePicture(file); }), HasSubstr("absurdly large"));
  }
}

// Gives the names without extension, since each GIF has its recorded picture beside it as a PNG of
// the same name. The order is whatever the file system gives, so nothing may depend on it.
std::vector<std::string> gifFixtures() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VARNEL_FIXTURES) / "gif")) {
    if (entry.path().extension() == ".gif") names.push_back(entry.path().stem());
  }
  return names;
}

TEST(PictureFile, AGifShowsItsFirstImageAsRecorded) {
  const std::vector<std::string> names = gifFixtures();
  // With an empty folder the loop below would pass without comparing anything.
  ASSERT_GE(names.size(), 10);
  for (const std::string& name : names) {
    const std::string gif = fixture("gif/" + name + ".gif");
    const std::string png = fixture("gif/" + name + ".png");
    const RawPicture shown = decodeRawPicture(gif);
    const RawPicture recorded = decodeRawPicture(png);
    EXPECT_EQ(std::pair(shown.width, shown.height), std::pair(recorded.width, recorded.height)) << name;
    // Compared inside EXPECT_TRUE, so a mismatch prints the name and not two whole pictures.
    EXPECT_TRUE(shown.pixels == recorded.pixels) << name;
    // The finished bitmaps are compared as well, because decodePicture has steps to take after the
    // raw pixels.
    EXPECT_TRUE(std::ranges::equal(decodePicture(gif)->pixels(), decodePicture(png)->pixels())) << name;
  }
}

TEST(PictureFile, ADamagedOrTruncatedGifIsRefused) {
  const std::string gif = fixture("gif/magick-256-colours-interlaced.gif");
  // The eleven bytes are the comma, eight for place and size, one of flags and one for the code
  // size. So data - 1 is the code size and data is the length byte of the first block, which the
  // patches below rely on. The size searched for is 64 by 48.
  const std::size_t data = gif.find(",\0\0\0\0@\0\x30\0"s) + 11;  // The image's codes begin here.
  ASSERT_LT(data, gif.size());
  // The cuts fall between the screen's width and height, further on before the image, right at the
  // codes, among them and shortly before the end.
  for (const std::size_t length : {std::size_t{8}, std::size_t{100}, data, data + 500, gif.size() - 10}) {
    EXPECT_THAT(failureOf([&] { decodePicture(gif.substr(0, length)); }), HasSubstr("damaged")) << length;
  }
  // Codes of more bits than the format has, and a first block that claims more bytes than it holds.
  for (const std::string& file : {patched(gif, data - 1, "\x0D"), patched(gif, data, "\xFF")}) {
    EXPECT_THAT(failureOf([&] { decodePicture(file); }), HasSubstr("damaged"));
  }
  // Header and colours followed at once by the end mark are not damage but a GIF without a
  // picture, which has its own reason.
  EXPECT_THAT(failureOf([&] { decodePicture(kGif.substr(0, kGif.find(',')) + ";"); }), HasSubstr("no image"));
}

TEST(PictureFile, HostilePicturesAreRefusedWithTheirReason) {
  // The JPEG has 67,104,000 pixels, which at four bytes each stay just under 256 MiB, so it is the
  // memory needed while decoding that rules it out.
  for (const auto& [name, reason] :
       {std::pair{"gif-overflow.gif", "damaged"},
        {"gif-2gb.gif", "damaged"},
        {"gif-4gb.gif", "damaged"},
        {"jpeg-32000x2097-cmyk-176bytes.jpg", "4 channels would take more than 384 MiB to decode"}}) {
    // Whatever share was taken before the refusal must be given back when the exception leaves.
    const std::uint64_t held = DecodedBudget::held();
    EXPECT_THAT(failureOf([&] { decodePicture(fixture("hostile/"s + name)); }), HasSubstr(reason)) << name;
    EXPECT_EQ(DecodedBudget::held(), held) << name;
  }
}

TEST(PictureFile, APictureHoldsItsShareOfTheBudgetWhileItLives) {
  const std::uint64_t held = DecodedBudget::held();
  {
    // Sixty-five million pixels of one bit: within the bounds, and held as a bitmap of four bytes a pixel.
    const BitmapPtr large = decodePicture(fixture("hostile/png-32000x2049-1bit-8kb.png"));
    EXPECT_EQ(DecodedBudget::held() - held, std::uint64_t{4} * 32000 * 2049);
    // Disposing returns the share at once, although the pointer still holds the bitmap.
    large->dispose();
    EXPECT_EQ(DecodedBudget::held(), held);
  }
  // A pack's picture is kept, decoded as the pack is opened, and each copy of it takes its own share as well.
  const ResourcePackRoot pack(makeResourcePack({{"icon", pngFile(1, 1, 0)}}));
  // What the open pack itself holds; it stays held to the end of the test and is counted in the
  // last check.
  const std::uint64_t packHeld = DecodedBudget::held() - held;
  // Copying works while there is room, so the refusal of the same call below comes from the
  // budget.
  pack.getClassByName("icon").newPicture();
  DecodedBudget::Share rest;
  // Leaves exactly 8 bytes free, which the picture of one by two pixels then takes at four bytes a
  // pixel. With nothing left, even a single pixel must be refused.
  ASSERT_TRUE(rest.grow(DecodedBudget::kLimit - DecodedBudget::held() - 8));
  const BitmapPtr small = decodePicture(pngFile(1, 2, 0));
  for (const std::string& file : {pngFile(2, 1, 0), kJpeg, kGif}) {
    EXPECT_THAT(failureOf([&] { decodePicture(file); }), HasSubstr("past 640 MiB"));
  }
  EXPECT_THAT(failureOf([&] { pack.getClassByName("icon").newPicture(); }), HasSubstr("past 640 MiB"));
  // Opening a pack counts too, even for an entry that is no picture.
  EXPECT_THAT(failureOf([] { ResourcePackRoot(makeResourcePack({{"entry", "bytes"}})); }), HasSubstr("past 640 MiB"));
  // Gives the large share back, after which the same kinds of call must succeed.
  rest = {};
  EXPECT_NO_THROW(decodePicture(kJpeg));
  EXPECT_NO_THROW(ResourcePackRoot(makeResourcePack({{"entry", "bytes"}})));
  // Left are the pack and the 8 bytes of small, which is still alive; the refused and the dropped
  // pictures hold nothing.
  EXPECT_EQ(DecodedBudget::held(), held + packHeld + 8);
}

TEST(PictureFile, AGifIsReadWholeAsItsCodesGrow) {
  std::string gif;
  // Two hex digits make one byte, so "47" becomes 0x47, the letter G.
  for (std::size_t at = 0; at < kNoisyGifHex.size(); at += 2)
    gif += static_cast<char>(std::stoi(kNoisyGifHex.substr(at, 2), nullptr, 16));
  const RawPicture picture = decodeRawPicture(gif);
  EXPECT_EQ(picture.pixels.substr(0, 4), "\xFF\xA0\x5F\x90"s);
  // A code read with the wrong number of bits would shift all that follow, so a right last pixel
  // speaks for the whole stream.
  EXPECT_EQ(picture.pixels.substr(picture.pixels.size() - 4), "\xFF\0\xFF\0"s);
  // What follows the last pixel is not read: here a clear code and then the end, as some encoders close.
  const std::string header = kGif.substr(0, kGif.find(','));
  // Read from the lowest bit in threes, the bytes 0x04 and 0x0B give the codes 4, 0, 4 and 5:
  // clear, the red pixel, clear, end.
  EXPECT_EQ(decodeRawPicture(header + ",\0\0\0\0\1\0\1\0\0\2\2\x04\x0B\0;"s).pixels, "\xFF\xFF\0\0"s);
}

TEST(PictureFile, ADamagedFileIsRefusedWithoutAWordFromTheDecoder) {
  const std::string png = pngFile(9, 9, opaque(0));
  // Decoding libraries may print warnings of their own; from here on they are caught, and the
  // check after the loop wants none.
  testing::internal::CaptureStderr();
  // Byte 29 of a PNG is where the checksum of its header begins: 8 of signature, 8 of length and
  // name, 13 of data. The other cases are cut off early, down to nothing at all.
  for (const std::string& file : {""s, "BM"s, png.substr(0, 12), png.substr(0, 45), patched(png, 29, "crc!"),
                                  kJpeg.substr(0, 30), kGif.substr(0, 20)}) {
    EXPECT_THROW(decodePicture(file), DataError);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(PictureFile, ADamagedFileIsNotTriedAsAnotherFormat) {
  // The start claims a GIF while the rest holds an SVG element. Once the first bytes have chosen a
  // format, its failure is final.
  EXPECT_THROW(decodePicture("GIF8 <svg width='9' height='9'></svg>,\0\0\0\0\1\0\1\0"s), DataError);
}

TEST(ResourcePack, ANameFindsItsOwnEntryElseOneWithOneExtension) {
  // Each entry gets a picture of a different width, so the width tells which entry was found.
  const auto ofWidth = [](int width) { return pngFile(width, 1, opaque(0)); };
  const ResourcePackRoot pack(makeResourcePack({{"lib.png", ofWidth(1)},
                                                {"bar.png", ofWidth(2)},
                                                {"bar.png.png", ofWidth(3)},
                                                {"two.dots.png", ofWidth(4)},
                                                {"folder.d/file", ofWidth(5)}}));
  // The name "bar.png" gives width 2, since an exact match goes before "bar.png.png", and "bar"
  // reaches the same entry by adding one extension.
  for (const auto& [name, width] : {std::pair{"lib", 1}, {"bar.png", 2}, {"bar", 2}, {"two.dots", 4}}) {
    EXPECT_EQ(pack.getClassByName(name).newPicture()->width(), width) << name;
  }
  // For "two" it would take two extensions, case counts, the dot in "folder.d" belongs to a
  // folder, and a file is not found without its folder.
  for (const char* name : {"", "li", "LIB", "two", "folder", "file"}) {
    EXPECT_THROW(pack.getClassByName(name), DataError) << name;
  }
}

TEST(ResourcePack, TheContentDecidesTheKind) {
  const ResourcePackRoot pack(makeResourcePack({{"picture.wav", kGif}, {"sound.png", wavFile()}, {"empty", ""}}));
  // Both bitmaps live until the end of the statement, so different pointers mean two separate
  // copies.
  EXPECT_NE(pack.getClassByName("picture").newPicture(), pack.getClassByName("picture").newPicture());
  // Played from the pack's own bytes.
  const Sound sound = pack.getClassByName("sound").newSound();
  EXPECT_EQ(bytesOf(*sound.bytes), wavFile());
  // Compares pointers and not contents: both sounds use the same bytes.
  EXPECT_EQ(sound.bytes, pack.getClassByName("sound").newSound().bytes);
  for (const char* name : {"picture", "empty"}) EXPECT_THROW(pack.getClassByName(name).newSound(), DataError);
  for (const char* name : {"sound", "empty"}) EXPECT_THROW(pack.getClassByName(name).newPicture(), DataError);
}

TEST(ResourcePack, ReadsArchivesOfOtherWritersAndEmptyOnes) {
  // Found and read: its four bytes are the beginning of a sound and no more, which its decoder finds as it is played.
  EXPECT_EQ(failureOf([] { SoundFile(ResourcePackRoot(kZip).getClassByName("甲").newSound().bytes); }),
            "it is not a WAV, Ogg Vorbis or MP3 sound");
  // An archive without entries is complete and opens like any other.
  EXPECT_NO_THROW(ResourcePackRoot(makeResourcePack({})));
}

TEST(ResourcePack, AnEntryThatInflatesPastTheLargestPictureIsRefusedUnread) {
  const std::uint64_t held = DecodedBudget::held();
  EXPECT_THAT(failureOf([] { ResourcePackRoot(fixture("hostile/zipbomb-bzip2-512mib-512bytes.zip")); }),
              HasSubstr("inflates to more than 256 MiB"));
  // The share taken for the entry before the refusal must have been returned.
  EXPECT_EQ(DecodedBudget::held(), held);
}

TEST(ResourcePack, ADamagedOrAbsurdArchiveIsRefused) {
  // The uncompressed size stands 24 bytes into the entry's record in the central directory, lowest
  // byte first.
  const std::size_t declaredSize = kZip.find("PK\1\2") + 24;
  // Besides missing and cut archives, there is content that no longer fits its checksum, a
  // declared size of 1 for four bytes, and one of 0x7F000000, close to 2 GiB.
  for (const std::string& archive :
       {""s, "no archive"s, kZip.substr(0, kZip.size() - 9), patched(kZip, kZip.find("OggS"), "Oggs"),
        patched(kZip, declaredSize, "\1"), patched(kZip, declaredSize, "\0\0\0\x7F"s)}) {
    EXPECT_THROW(ResourcePackRoot{archive}, DataError);
  }
}

}  // namespace
}  // namespace varnel
