/*
 * Checks how sheets are cut, mirrored and cropped, where bitmaps are hit, and what filters, shapes
 * and captures look like in pixels. The cutting tests use a sheet whose pixels encode their own
 * position, so a single pixel shows which part of the sheet a frame came from. The Drawing tests
 * put objects on the engine's stage and read back the drawn result.
 */
#include <climits>

#include "engine/display/v_bitmap.h"
#include "engine/display/v_display.h"
#include "engine/display/v_filter.h"
#include "engine/display/v_image.h"
#include "engine/display/v_sprite.h"
#include "engine/engine_test.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsNull;
using testing::SizeIs;

/// Each pixel holds its own column in green and its row in blue.
BitmapPtr numberedSheet(int width, int height) {
  // Neither side may exceed 127: the counters are `char`, which may be signed, and each coordinate
  // has to fit one byte.
  std::string bytes;
  for (char y = 0; y < height; ++y) {
    for (char x = 0; x < width; ++x) bytes += {'\xFF', 0, x, y};
  }
  return BitmapData::fromArgbBytes(width, height, bytes);
}

// The colour that `numberedSheet` puts at a place: (33, 25) gives green 0x21 and blue 0x19.
constexpr Argb sheetPixel(int x, int y) { return opaque(x << 8 | y); }

TEST(VImage, CutsWholeFramesInReadingOrder) {
  const BitmapPtr sheet = numberedSheet(100, 50);
  // Frames are 100 / 3 = 33 wide and 50 / 2 = 25 high, and the last column of the sheet is left
  // over. With a limit of 5 the second row has only two frames, and frame [0][2] starts at column
  // 66, so its pixel 32 is column 98.
  for (const FrameTable& table :
       {VImage::divideByCopyPixels(sheet, 2, 3, 5), VImage::divideByDraw(sheet, 2, 3, {}, 5)}) {
    ASSERT_THAT(table, ElementsAre(SizeIs(3), SizeIs(2)));
    EXPECT_EQ(table[1][1]->pixel(0, 0), sheetPixel(33, 25));
    EXPECT_EQ(table[0][2]->pixel(32, 24), sheetPixel(98, 24));
    EXPECT_EQ(table[0][2]->width(), 33);
  }
  EXPECT_EQ(VImage::divideColumn(sheet, 5).at(4)->pixel(0, 0), sheetPixel(0, 40));
}

TEST(VImage, TakesAnyGridAndAMissingSheet) {
  const BitmapPtr sheet = numberedSheet(4, 4);
  // 65536 times 65536 is 2^32, which would wrap to 0 in 32 bits and slip past a check on the
  // product.
  for (const auto& [rows, cols] : {std::pair{0, 1}, {1, -1}, {INT_MAX, INT_MAX}, {65536, 65536}}) {
    EXPECT_THAT(VImage::divideByCopyPixels(sheet, rows, cols), IsEmpty());
  }
  EXPECT_THAT(VImage::divideByCopyPixels(sheet, 2, 2, INT_MIN), ElementsAre(IsEmpty(), IsEmpty()));
  // Nine columns on four pixels give frames of width 0, but still nine of them.
  EXPECT_EQ(VImage::divideByCopyPixels(sheet, 1, 9).at(0).at(8)->width(), 0);
  EXPECT_THAT(VImage::divideColumn(nullptr, 2), ElementsAre(IsNull(), IsNull()));
}

TEST(VImage, MirrorsAndCrops) {
  const BitmapPtr sheet = numberedSheet(3, 2);
  EXPECT_EQ(VImage::horizontal(sheet)->pixel(0, 1), sheetPixel(2, 1));
  EXPECT_EQ(VImage::vertical(sheet)->pixel(2, 0), sheetPixel(2, 1));

  const BitmapPtr crop = VImage::getBitmapDataByDraw(sheet, {2, 1, 2, 2});
  EXPECT_EQ(crop->pixel(0, 0), sheetPixel(2, 1));
  // This column lies beyond the sheet, and the crop leaves it transparent.
  EXPECT_EQ(crop->pixel(1, 0), 0U);
}

TEST(VImage, ACutOrMirrorThatTheBudgetHasNoRoomForGivesNothing) {
  const BitmapPtr sheet = numberedSheet(4, 2);
  const std::uint64_t held = DecodedBudget::held();
  DecodedBudget::Share rest;
  // Room for the first frame of two.
  ASSERT_TRUE(rest.grow(DecodedBudget::kLimit - held - 20));
  for (const FrameTable& table : {VImage::divideByCopyPixels(sheet, 1, 2), VImage::divideByDraw(sheet, 1, 2)}) {
    // A frame of 2 by 2 pixels takes 16 bytes at four a pixel, so the 20 left hold one but not
    // two. The table then gives up the first as well, and its share returns to the budget, as the
    // sum below shows.
    EXPECT_THAT(table, ElementsAre(ElementsAre(IsNull(), IsNull())));
    EXPECT_TRUE(hasMissingFrames(table));
  }
  EXPECT_EQ(DecodedBudget::held(), held + rest.bytes());
  EXPECT_EQ(VImage::horizontal(sheet), nullptr);
  EXPECT_EQ(VImage::vertical(sheet), nullptr);
  EXPECT_EQ(VImage::getBitmapDataByDraw(sheet, {0, 0, 3, 2}), nullptr);

  rest = {};
  EXPECT_FALSE(hasMissingFrames(VImage::divideByCopyPixels(sheet, 1, 2)));
  // Frames left out by the limit of 1 do not count as missing.
  EXPECT_FALSE(hasMissingFrames(VImage::divideByCopyPixels(sheet, 2, 2, 1)));
}

TEST(VBitmap, IsHitWhereItIsNotFullyTransparent) {
  const BitmapPtr picture = BitmapData::transparent(2, 4);
  // The left column gets an alpha of 1, the least that still counts as a hit. The right one stays
  // fully transparent.
  picture->copyPixels(*BitmapData::transparent(1, 4, 0x01000000), {0, 0, 1, 4}, 0, 0);
  const auto bitmap = std::make_shared<VBitmap>(picture);
  EXPECT_TRUE(bitmap->inHitPoint({-0.5, 3.9}));
  // The last point is 2^32, which would land on column 0 if the coordinate wrapped on its way to
  // an integer.
  for (const Point miss : {Point{1, 0}, Point{-1, 0}, Point{0, 4}, Point{4294967296.0, 0}}) {
    EXPECT_FALSE(bitmap->inHitPoint(miss)) << miss.x;
  }
}

using Drawing = EngineTest;

TEST_F(Drawing, AFilterReplacesTheOneBefore) {
  const auto green = stage.add<VBitmap>(BitmapData::solid(10, 10, 0x00FF00));
  VFilter::setBrightness(*green, 0);
  VFilter::setFilter(*green, *VFilter::preset("GRAY"));
  // 0x9B is 155 of 255: the preset gives all three channels about 0.61 of the green. Preset names
  // are case-sensitive.
  EXPECT_EQ(pixel(5, 5), 0x9B9B9BU);
  EXPECT_FALSE(VFilter::preset("gray"));
}

TEST_F(Drawing, AFilledShapeIsOutlinedAndAGradientRunsFromTheOrigin) {
  Graphics& surface = stage.add<VSprite>()->graphics;
  VDisplay::drawRectGradient(surface, {100, 20, 50, 50}, 0x000000, 0x0000FF);
  VDisplay::drawRect(surface, {20, 20, 20, 20}, Ink::filled(0xFF0000, 1, 6));
  VDisplay::drawRect(surface, {60, 20, 20, 20}, Ink::outline(0xFF0000, 1, 6));
  // The gradient runs downwards over 50 rows from the surface's own origin, not from the top of
  // the rectangle. The middle of row 25 is 25.5 / 50 of the way, about 130 of 255, and row 55 is
  // past the end and has the full end colour.
  EXPECT_NEAR(pixel(120, 25), 130, 3);
  EXPECT_EQ(pixel(120, 55), 0x0000FFU);
  // The line of 6 is centred on the edge at 20, so it covers columns 17 to 22.
  EXPECT_EQ(pixel(17, 30), 0xFF0000U);
  EXPECT_EQ(pixel(30, 30), 0xFF0000U);
  EXPECT_EQ(pixel(70, 30), pixel(300, 300));
}

TEST_F(Drawing, ACaptureIsOnWhite) {
  const auto holder = stage.add<VSprite>();
  holder->add<VBitmap>(BitmapData::transparent(30, 20));
  holder->add<VBitmap>(BitmapData::solid(5, 5, 0x123456));
  const BitmapPtr whole = VDisplay::displayToBitmap(*holder);
  EXPECT_EQ(whole->pixel(4, 4), opaque(0x123456));
  EXPECT_EQ(whole->pixel(29, 19), opaque(0xFFFFFF));
  // Column 5 of this area is column 30 of the holder, just past its width. White fills only the
  // holder's own extent, and the rest stays transparent.
  EXPECT_EQ(VDisplay::displayToBitmap(*holder, Rect{25, 0, 10, 10})->pixel(5, 0), 0U);
}

}  // namespace
}  // namespace varnel
