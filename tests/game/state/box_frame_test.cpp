/*
 * Compares the two ways of making a framed box, painted into one bitmap and built from children on
 * a layer, by sampling the same points in both. Each frame piece has its own colour, so a sample
 * tells which piece lies there.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "platform/io/resource_pack.h"
#include "support/sample_files.h"
#include "support/story_game.h"

namespace varnel {
namespace {

constexpr Rgb kLeftCorner = 0x110000, kTop = 0x220000, kRightCorner = 0x330000, kLeft = 0x440000, kRight = 0x550000;

/// The top edge is only 60 long.
TestSetup withFramePieces() {
  return {{{"images/img.zip", makeResourcePack({{"menu_bar01.png", pngFile(15, 15, opaque(kLeftCorner))},
                                                {"menu_bar02.png", pngFile(60, 5, opaque(kTop))},
                                                {"menu_bar03.png", pngFile(15, 15, opaque(kRightCorner))},
                                                {"menu_bar04.png", pngFile(5, 99, opaque(kLeft))},
                                                {"menu_bar05.png", pngFile(5, 99, opaque(kRight))}})}}};
}

TEST(BoxFrame, HasTheSamePiecesPaintedAndAsChildren) {
  StoryGame game("Layer.drawRect(-,0,0,800,480,0x0000FF,1);", withFramePieces());
  const BitmapPtr panel = game.state().getBoxBitmapData(130, 50);
  game.state().setBox({100, 200, 130, 50}, *game.script().scriptLayer);

  // The box is 130 by 50 and the corners are 15 wide, so the right ones start at 130 - 15 = 115
  // and the lower ones at 50 - 15 = 35.
  for (const auto& [x, y, colour] : {std::tuple(14, 14, kLeftCorner),
                                     {0, 35, kLeftCorner},
                                     {115, 0, kRightCorner},
                                     {129, 49, kRightCorner},
                                     {15, 4, kTop},
                                     {59, 45, kTop},
                                     {4, 15, kLeft},
                                     {125, 34, kRight}}) {
    EXPECT_EQ(panel->pixel(x, y), opaque(colour)) << x << ',' << y;
    EXPECT_EQ(game.pixel(100 + x, 200 + y), colour) << x << ',' << y;
  }
  EXPECT_EQ(panel->pixel(15, 5), 0xFF333333);
  EXPECT_EQ(game.pixel(115, 205), 0x0000FF);
  // The 60 long edge ends at x = 59 and is neither stretched nor repeated. In the gap the painted
  // box shows its grey ground, the children white.
  EXPECT_EQ(panel->pixel(60, 0), 0xFF333333);
  EXPECT_EQ(game.pixel(160, 200), 0xFFFFFF);
}

TEST(BoxFrame, MissingPiecesAreReportedOnceAndLeftOut) {
  TestGame game("");
  game.state().setBox({0, 0, 40, 40}, *game.script().scriptLayer);
  EXPECT_EQ(game.state().getBoxBitmapData(40, 40)->pixel(0, 0), 0xFF333333);
  // Both ways of building need all five pieces, yet five errors are expected, not ten.
  EXPECT_THAT(game.takeErrors(), testing::AllOf(testing::SizeIs(5), testing::Each(testing::HasSubstr("menu_bar0"))));
}

}  // namespace
}  // namespace varnel
