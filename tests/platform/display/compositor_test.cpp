/*
 * Renders small scenes and compares pixels of the screen with colours worked out by hand. Reading
 * a pixel through the scene draws the stage first, so a test can change an object and look again
 * without a separate drawing step. Scenes of another size than 800 by 480 show the same stage
 * scaled, which is why some positions are multiplied by a zoom. The last tests turn to when the
 * screen is redrawn and to scenes with extreme numbers.
 */
#include <array>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/bitmap.h"
#include "platform/display/scene.h"
#include "platform/display/shape.h"

namespace varnel {
namespace {

// Four rows of five numbers, one row for each resulting channel. Red, green and blue are
// multiplied by k, and alpha is kept.
constexpr ColourMatrixFilter brightness(double k) {
  return {{k, 0, 0, 0, 0, 0, k, 0, 0, 0, 0, 0, k, 0, 0, 0, 0, 0, 1, 0}};
}
// The weights add up to 1, so an even area keeps its colour. Across an upright edge the columns
// weigh -3, 1 and 3, which lights or darkens the pixels beside it.
constexpr ConvolutionFilter kRelief{{-2, -1, 0, -1, 1, 1, 0, 1, 2}};

TEST(Compositor, DrawsBackToFrontAndMultipliesAlphaDown) {
  Scene scene;
  const auto parent = addBox(*scene.stage, {10, 10, 20, 20}, kBlue);
  addBox(*parent, {10, 0, 20, 20}, kRed);
  // Starts at 10 + 40 = 50 on the stage. Once the parent has alpha 0.5 as well, 0.5 * 0.5 * 255 =
  // 63.75 is left of white, shown as 0x40.
  addBox(*parent, {40, 0, 20, 20}, kWhite)->alpha = 0.5;
  EXPECT_EQ(scene.at(19, 10), kBlue);
  EXPECT_EQ(scene.at(20, 10), kRed);
  EXPECT_EQ(scene.at(20, 30), kBlack);

  parent->alpha = 0.5;
  EXPECT_EQ(scene.at(55, 10), 0x404040);
}

TEST(Compositor, AnOutlineIsCentredOnItsEdgeAndEvenAtTheCorners) {
  Scene scene;
  scene.stage->graphics.lineStyle(3, kWhite, 0.5);
  scene.stage->graphics.drawRect({10, 10, 20, 20});
  EXPECT_EQ(scene.count(0x808080, {9, 9, 23, 23}), 23 * 23 - 17 * 17);
  EXPECT_EQ(scene.count(kBlack, {0, 0, 40, 40}), 40 * 40 - 23 * 23 + 17 * 17);
}

TEST(Compositor, AGradientRunsDownFromTheOriginAndItsEndsContinue) {
  Scene scene;
  scene.stage->graphics.beginGradientFill({{0, kRed}, {1, kBlue}}, 50);
  scene.stage->graphics.drawRect({0, 20, 10, 50});
  // The gradient is measured from the object's origin and not from the top of the rectangle: the
  // centre of row 20 is at 20.5 / 50 = 0.41. From 50 on, the last colour continues.
  EXPECT_NEAR(scene.at(5, 20) & kBlue, 0.41 * 0xFF, 2);
  EXPECT_EQ(scene.at(5, 50), kBlue);
  EXPECT_EQ(scene.at(5, 69), kBlue);
}

// Ten tiles of 7 make 70 units, which the screen scales to 70 * 1111 / 800 = 97.2 by 70 * 777 /
// 480 = 113.3 pixels. With each pixel either red or blue, there can be neither gaps between tiles
// nor blended colours at their edges.
TEST(Compositor, BitmapsScaleByNearestPixelAndTileWithoutSeams) {
  Scene scene(1111, 777);
  const auto tile = BitmapData::solid(7, 7, kRed);
  tile->fillRect({0, 0, 3, 7}, kBlue);
  for (int index = 0; index < 100; ++index) {
    const auto [row, column] = std::div(index, 10);
    scene.stage->add<Bitmap>(tile)->moveTo({column * 7.0, row * 7.0});
  }
  constexpr PixelRect kTiled{0, 0, 97, 113};
  EXPECT_EQ(scene.count(kRed, kTiled) + scene.count(kBlue, kTiled), kTiled.width * kTiled.height);
}

// At twofold zoom the content covers pixels 10 to 70 and the mask 40 to 100 by 40 to 60, which
// leaves 30 by 20 in common. The mask's own white must not show.
TEST(Compositor, AShapeMasksFromWhereItsOwnParentPutsIt) {
  Scene scene(1600, 960);
  const auto content = addBox(*addBox(*scene.stage, {5, 5, 0, 0}), {0, 0, 30, 30});
  content->setMask(addBox<Shape>(*scene.stage, {20, 20, 30, 10}, kWhite));
  EXPECT_EQ(scene.count(kRed, {40, 40, 30, 20}), 30 * 20);
  EXPECT_EQ(scene.count(kBlack, {0, 0, 120, 120}), 120 * 120 - 30 * 20);

  scene.stage->removeChildAt(1);
  EXPECT_EQ(scene.at(10, 10), kRed) << "a mask that is gone masks nothing";
}

TEST(Compositor, TextCutsAPictureByItsAlpha) {
  Scene scene;
  const auto picture = scene.stage->add<Bitmap>(BitmapData::solid(100, 100, kRed));
  const auto letters = addLabel(*scene.stage, "<font size='40' color='#ffffff'>█　</font>");
  picture->cacheAsBitmap = letters->cacheAsBitmap = true;
  picture->setMask(letters);
  EXPECT_EQ(scene.at(10, 25), kRed);
  EXPECT_EQ(scene.at(55, 25), kBlack);

  // The block and the wide space change places. This text names no colour, and the cut still
  // works, because only the alpha of the letters counts.
  letters->setHtmlText("<font size='40'>　█</font>");
  EXPECT_EQ(scene.at(10, 25), kBlack);
  EXPECT_EQ(scene.at(55, 25), kRed);
}

TEST(Compositor, FiltersLookTheSameAtEveryResolution) {
  struct Case {
    Filter filter;
    int x;
    int y;
    Rgb expected;
  };
  constexpr Rgb kBrown = 0xC86428;
  const DropShadowFilter shadow{.distance = 8, .angle = 90, .alpha = 0.4};
  // The shadow falls 8 below the box, over rows 28 to 48, and takes 0.4 of the white: 0.6 * 255 =
  // 153, or 0x99. For brightness, 200 * 1.5 = 300 stops at 0xFF.
  const std::vector<Case> cases{
      {brightness(1.5), 30, 30, 0xFF963C},
      {brightness(0.5), 30, 30, 0x643214},
      {brightness(0.5), 19, 30, kWhite},
      {GlowFilter{.strength = 8}, 19, 30, kRed},
      {GlowFilter{}, 15, 30, kWhite},
      {GlowFilter{}, 20, 30, kBrown},
      {shadow, 30, 44, 0x999999},
      {shadow, 30, 19, kWhite},
      {shadow, 30, 51, kWhite},
      {kRelief, 30, 30, kBrown},
      {kRelief, 20, 20, kBrown},
  };
  for (const int zoom : {1, 3}) {
    Scene scene(800 * zoom, 480 * zoom);
    addBox(*scene.stage, kStage, kWhite);
    const auto box = addBox(*scene.stage, {20, 20, 20, 20}, kBrown);
    for (const auto& [filter, x, y, expected] : cases) {
      box->filters = {filter};
      EXPECT_EQ(scene.at(x * zoom, y * zoom), expected) << filter.index() << " at " << x << ',' << y << " x" << zoom;
    }
  }
}

// Pixel 9 has 0x60 to its left and 0x70 to its right: -3 * 96 + 96 + 3 * 112 = 144, or 0x90. At
// pixel 20 the sides are exchanged, which gives 48, or 0x30.
TEST(Compositor, AReliefLightsOneSideOfAnEdgeAndShadesTheOther) {
  Scene scene;
  const auto box = addBox(*scene.stage, {0, 0, 30, 30}, 0x606060);
  addBox(*box, {10, 0, 10, 30}, 0x707070);
  box->filters = {kRelief};
  EXPECT_EQ(scene.at(9, 15), 0x909090);
  EXPECT_EQ(scene.at(20, 15), 0x303030);
}

// Stage column 29 borders on the gap, and 255 - 3 * 255 stops at black. Column 59 borders on the
// end of the whole layer, where the edge is repeated, and stays white. At threefold zoom the
// results hold only if the filter reaches a stage unit sideways, not one pixel.
TEST(Compositor, AReliefTakesAGapWithinItsObjectAsBlackAndWhatLiesBeyondAsTheEdge) {
  for (const int zoom : {1, 3}) {
    Scene scene(800 * zoom, 480 * zoom);
    const auto layer = scene.stage->add<Container>();
    layer->moveTo({10, 10});
    addBox(*layer, {0, 0, 20, 20}, kWhite);
    addBox(*layer, {30, 0, 20, 20}, kWhite);
    layer->filters = {kRelief};
    for (const auto& [x, expected] : {std::pair(28, kWhite), {29, kBlack}, {40, kWhite}, {59, kWhite}})
      EXPECT_EQ(scene.at(x * zoom, 15 * zoom), expected) << x << " x" << zoom;
  }
}

// The changes build on one another, so their order matters: each must alter pixels that are still
// visible after those before it. Drawing reports whether it painted, and a second call without a
// change must report false.
TEST(Compositor, DrawsAgainAfterEveryKindOfChangeAndOnlyThen) {
  Scene scene;
  const auto layer = addBox(*scene.stage, {10, 10, 50, 50});
  layer->filters = {GlowFilter{}};
  const auto bitmap = layer->add<Bitmap>(BitmapData::solid(20, 20, kBlue));
  const auto label = addLabel(*layer, "字");
  const auto mask = addBox<Shape>(*scene.stage, {0, 0, 40, 40}, kWhite);
  const std::vector<std::function<void()>> changes{
      [&] { layer->setMask(mask); },
      [&] { mask->x = 15; },
      [&] { layer->y = 12.5; },
      [&] { layer->filters = {GlowFilter{.colour = kWhite}}; },
      [&] { layer->graphics.clear(); },
      [&] {
        // Paints into the same bitmap data, so comparing pointers would not reveal this change.
        bitmap->bitmapData->fillRect({10, 0, 5, 5}, kWhite);
      },
      [&] { bitmap->bitmapData = BitmapData::solid(20, 20, kRed); },
      [&] { bitmap->scaleY = 0.5; },
      [&] { bitmap->alpha = 0.5; },
      [&] { label->setHtmlText("文字"); },
      [&] { label->setBackground(kBlue); },
      [&] { layer->setChildIndex(*label, 0); },
      [&] { label->visible = false; },
      [&] { bitmap->bitmapData->dispose(); },
  };

  scene.screen.draw(*scene.stage);
  for (int index = 0; const auto& change : changes) {
    // Copied, because the next draw overwrites the screen's pixels.
    const std::vector before(scene.screen.pixels().begin(), scene.screen.pixels().end());
    change();
    EXPECT_TRUE(scene.screen.draw(*scene.stage)) << index;
    EXPECT_FALSE(std::ranges::equal(before, scene.screen.pixels())) << index;
    EXPECT_FALSE(scene.screen.draw(*scene.stage)) << index++;
  }
}

/// Adds one object of a random kind, with each of its numbers either ordinary or absurd.
void addWildObject(Container& parent, std::mt19937& random) {
  using Limits = std::numeric_limits<double>;
  constexpr std::array kNumbers{
      0.0, 1e-300, 2e-3, 0.3, 700.0, 9e3, 4e4, 9e6, 2147483647.0, 1e300, Limits::infinity(), Limits::quiet_NaN()};
  // Keeps the ordinary value three times out of four. Otherwise it picks from the table and
  // negates one pick in three.
  const auto number = [&](double ordinary) {
    return random() % 4 ? ordinary : kNumbers[random() % kNumbers.size()] * (random() % 3 ? 1 : -1);
  };
  const auto rect = [&] { return Rect{number(5), number(5), number(60), number(40)}; };
  const auto point = [&](double x, double y) { return Point{number(x), number(y)}; };

  const auto holder = parent.add<Container>();
  Graphics& graphics = holder->graphics;
  graphics.lineStyle(number(2), kBlue, number(1));
  graphics.beginGradientFill({{0, kRed, number(1)}, {1, kBlue}}, number(40));
  switch (random() % 5) {
    case 0: graphics.drawRoundRect(rect(), {number(10), number(10)}); break;
    case 1: graphics.drawPolygon(std::array{point(0, 0), point(50, 0), point(0, 50)}); break;
    case 2: graphics.drawRect(rect()); break;
    case 3: holder->add<Bitmap>(BitmapData::solid(900, 30, kRed))->smoothing = random() % 2; break;
    default:
      const auto label = addLabel(*holder, random() % 2 ? "<u>文字 text</u>" : "<font size='400'>文字</font>");
      label->setWordWrap(random() % 2);
      label->setWidth(number(50));
  }
  holder->moveTo(point(20, 20));
  holder->scaleX = number(1);
  holder->scaleY = number(1);
  holder->alpha = number(1);
  if (random() % 8 == 0) holder->filters = {GlowFilter{}};
}

// Each seed repeats its own scene, so the seed in a failure message is enough to return to it. The
// white box is added last, in front of both wild objects, and must stay intact whatever they hold.
TEST(Compositor, AbsurdNumbersNeverSpoilTheRestOfTheScreen) {
  for (unsigned seed = 0; seed < 2000; ++seed) {
    std::mt19937 random(seed);
    Scene scene(200, 120);
    addWildObject(*scene.stage, random);
    addWildObject(*scene.stage, random);
    const auto& objects = scene.stage->children();
    if (seed % 4 == 0) objects[0]->setMask(objects[1]);
    objects[0]->cacheAsBitmap = objects[1]->cacheAsBitmap = seed % 8 == 0;
    // The screen is a quarter of the stage's size, so this box covers pixels 100 to 110 and
    // contains 105, 105.
    const auto witness = addBox(*scene.stage, {400, 400, 40, 40}, kWhite);

    // Sends the same numbers through the search for the object under the pointer as well.
    scene.stage->pointerDown({30, 30});
    scene.stage->pointerUp({30, 30});
    EXPECT_EQ(scene.at(105, 105), kWhite) << "seed " << seed;
  }
}

}  // namespace
}  // namespace varnel
