/*
 * Checks what a bitmap stores and what copying, blending, drawing, shifting and disposing do to
 * it. The tests build small bitmaps from lists of colours, run an operation and read the result
 * back row by row as a list. Colours are held multiplied by their alpha and converted back when a
 * single pixel is read. The last test follows the shared byte count from which bitmaps take their
 * memory.
 */
#include "platform/display/bitmap_data.h"

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/display/pixel.h"

namespace varnel {
namespace {

using testing::ElementsAre;

// Packs each colour with its highest byte first, so 0xFF102030 becomes the bytes FF 10 20 30. The
// height follows from the number of colours: four at width 2 make two rows.
BitmapPtr picture(int width, const std::vector<Argb>& colours) {
  std::string bytes;
  for (const Argb colour : colours) {
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(colour >> shift);
  }
  return BitmapData::fromArgbBytes(width, static_cast<int>(colours.size()) / width, bytes);
}

std::vector<Argb> coloursOf(const BitmapData& bitmap) {
  std::vector<Argb> colours;
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) colours.push_back(bitmap.pixel(x, y));
  }
  return colours;
}

constexpr Argb kA = 0xFF102030;
constexpr Argb kB = 0xFF405060;
constexpr Argb kC = 0xFF708090;
constexpr Argb kD = 0xFFA0B0C0;

TEST(BitmapData, ReadsBytesAsAlphaRedGreenBlue) {
  // A pixel without alpha loses its colour, so 0x00FFFFFF reads back as 0, while alpha 1 is enough
  // to keep 0x01000000 apart from it.
  const auto bitmap = picture(5, {kA, 0x80FF0000, 0x00FFFFFF, 0x01000000, kB});
  EXPECT_THAT(coloursOf(*bitmap), ElementsAre(kA, 0x80FF0000, 0, 0x01000000, kB));
  EXPECT_EQ(bitmap->pixel(5, 0), 0);
  EXPECT_EQ(bitmap->pixel(0, -1), 0);
  // Two pixels need 8 bytes. Given 5, the bitmap keeps its size but takes none of them, not even
  // the first whole pixel.
  EXPECT_THAT(coloursOf(*BitmapData::fromArgbBytes(2, 1, "short")), ElementsAre(0, 0));
}

TEST(BitmapData, WholeRowsComeOutAsSinglePixelsDo) {
  // One row for each alpha, 255 pixels wide. As 255 is no multiple of 4 or 8, code that took
  // pixels in such groups would have a remainder to finish in each row.
  std::vector<Argb> colours;
  for (Argb alpha = 0; alpha <= 0xFF; ++alpha) {
    for (Argb level = 0; level < 0xFF; ++level) colours.push_back(alpha << 24 | level << 16 | 0xFF00 | (0xFF - level));
  }
  const auto top = picture(0xFF, colours);
  const auto blended = BitmapData::transparent(top->width(), top->height(), 0xC0336699);
  blended->blendPixels(*top, top->rect(), 0, 0);

  for (std::size_t at = 0; at < colours.size(); ++at) {
    ASSERT_EQ(top->pixels()[at], premultiplied(colours[at])) << at;
    ASSERT_EQ(blended->pixels()[at], over(top->pixels()[at], premultiplied(0xC0336699))) << at;
  }
}

// Clipping at the source moves the destination too: of the area {-1, -1, 2, 2} only the last pixel
// lies in the source, so kA lands at 1, 1 and not at 0, 0. With INT_MAX as the height, y + height
// no longer fits an int, yet row 1 must still arrive.
TEST(BitmapData, ACopyIsClippedToBothBitmaps) {
  struct Case {
    PixelRect area;
    int x;
    int y;
    std::vector<Argb> expected;
  };
  const auto source = picture(2, {kA, kB, kC, kD});
  for (const auto& [area, x, y, expected] : {
           Case{{0, 0, 2, 2}, 1, 1, {0, 0, 0, kA}},
           Case{{0, 0, 2, 2}, -1, 0, {kB, 0, kD, 0}},
           Case{{-1, -1, 2, 2}, 0, 0, {0, 0, 0, kA}},
           Case{{0, 1, INT_MAX, INT_MAX}, 0, 0, {kC, kD, 0, 0}},
           Case{{0, 0, -2, 2}, 0, 0, {0, 0, 0, 0}},
           Case{{INT_MIN, INT_MAX, INT_MAX, INT_MAX}, INT_MAX, INT_MIN, {0, 0, 0, 0}},
       }) {
    const auto target = BitmapData::transparent(2, 2);
    target->copyPixels(*source, area, x, y);
    EXPECT_EQ(coloursOf(*target), expected) << area.x << ' ' << area.y << " to " << x << ' ' << y;
  }
}

// A solid bitmap stays opaque: copying half-transparent red there gives full red, and a pixel
// without alpha gives black. Blending gives 0x80 of red and leaves 0xFF - 0x80 = 0x7F of blue.
TEST(BitmapData, ACopyReplacesAndABlendLaysOver) {
  const auto source = picture(2, {0x80FF0000, 0});
  const auto transparent = BitmapData::transparent(2, 1, 0xFF0000FF);
  const auto solid = BitmapData::solid(2, 1, 0x0000FF);
  const auto blended = solid->clone();

  transparent->copyPixels(*source, source->rect(), 0, 0);
  solid->copyPixels(*source, source->rect(), 0, 0);
  blended->blendPixels(*source, source->rect(), 0, 0);

  EXPECT_THAT(coloursOf(*transparent), ElementsAre(0x80FF0000, 0));
  EXPECT_THAT(coloursOf(*solid), ElementsAre(0xFFFF0000, 0xFF000000));
  EXPECT_THAT(coloursOf(*blended), ElementsAre(0xFF80007F, 0xFF0000FF));
}

// The expected pixels are what lies under the centre of each target pixel. With scale 2 and offset
// -2, the centres 0.5 and 1.5 come from 1.25 and 1.75, both in column 1, hence kB twice. A scale
// of 0 cannot be reversed and draws nothing.
TEST(BitmapData, DrawsThroughAMatrixPixelForPixel) {
  struct Case {
    Matrix matrix;
    std::vector<Argb> expected;
  };
  const auto source = picture(2, {kA, kB, kC, kD});
  for (const auto& [matrix, expected] : {
           Case{{-1, 1, 2, 0}, {kB, kA, kD, kC}},
           Case{{1, -1, 0, 2}, {kC, kD, kA, kB}},
           Case{{1, 1, -1, -1}, {kD, 0, 0, 0}},
           Case{{2, 1, -2, 0}, {kB, kB, kD, kD}},
           Case{{0, 1, 0, 0}, {0, 0, 0, 0}},
       }) {
    const auto target = BitmapData::transparent(2, 2);
    target->draw(*source, matrix);
    EXPECT_EQ(coloursOf(*target), expected);
  }
}

// The shift applies to the colour without its alpha: 0x80FFFFFF less 70 gives 185, or 0xB9, in
// each channel.
TEST(BitmapData, AShiftOfColoursStopsAtTheEndsAndKeepsAlpha) {
  const auto darker = picture(3, {0xFF20C864, 0x80FFFFFF, 0});
  const auto lighter = darker->clone();
  darker->shiftColours(-70);
  lighter->shiftColours(100);
  EXPECT_THAT(coloursOf(*darker), ElementsAre(0xFF00821E, 0x80B9B9B9, 0));
  EXPECT_THAT(coloursOf(*lighter), ElementsAre(0xFF84FFC8, 0x80FFFFFF, 0));
}

TEST(BitmapData, AbsurdAndDisposedBitmapsAreEmptyAndSafeToUse) {
  const auto disposed = BitmapData::solid(4, 4, 0xFF0000);
  disposed->dispose();
  for (const auto& empty : {disposed, BitmapData::transparent(-1, 5), BitmapData::solid(30'000, 30'000, 0),
                            BitmapData::fromArgbBytes(INT_MAX, INT_MAX, "")}) {
    const auto other = picture(1, {kA});
    empty->copyPixels(*other, other->rect(), 0, 0);
    empty->draw(*other, {});
    other->draw(*empty->clone(), {});
    EXPECT_EQ(empty->width(), 0);
    EXPECT_EQ(other->pixel(0, 0), kA);
  }
}

TEST(BitmapData, EachHoldsItsShareOfTheBudgetAndOneWithoutRoomIsEmpty) {
  const auto source = picture(2, {kA, kB, kC, kD});
  const std::uint64_t held = DecodedBudget::held();
  const std::function<BitmapPtr()> makers[] = {
      [] { return BitmapData::transparent(2, 2, kA); },
      [] { return BitmapData::solid(2, 2, 0xFF0000); },
      [] {
        return picture(2, {kA, kB, kC, kD});
      },
      [&] { return source->clone(); },
  };
  for (std::size_t maker = 0; maker < std::size(makers); ++maker) {
    SCOPED_TRACE(maker);
    const BitmapPtr made = makers[maker]();
    EXPECT_EQ(DecodedBudget::held() - held, 16U);
    // Disposing returns the bytes at once, although made still points to the bitmap.
    made->dispose();
    EXPECT_EQ(DecodedBudget::held(), held);

    DecodedBudget::Share rest;
    // Leaves 15 bytes free, one fewer than 2 by 2 pixels of 4 bytes take. The share goes back when
    // rest leaves its scope, so the next maker finds room again.
    ASSERT_TRUE(rest.grow(DecodedBudget::kLimit - held - 15));
    const BitmapPtr refused = makers[maker]();
    EXPECT_EQ(refused->width(), 0);
    EXPECT_EQ(DecodedBudget::held(), held + rest.bytes());
    refused->copyPixels(*source, source->rect(), 0, 0);
    refused->draw(*source, {});
    refused->shiftColours(9);
    EXPECT_EQ(refused->pixel(0, 0), 0U);
  }

  // Only whoever reports the refusal is given none.
  DecodedBudget::Share rest;
  ASSERT_TRUE(rest.grow(DecodedBudget::kLimit - held - 15));
  EXPECT_EQ(BitmapData::tryTransparent(2, 2), nullptr);
  EXPECT_EQ(BitmapData::decoded(2, 2), nullptr);
  EXPECT_NE(BitmapData::tryTransparent(3, 1), nullptr);
}

}  // namespace
}  // namespace varnel
