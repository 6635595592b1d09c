/*
 * Paints the stand-alone pictures of the game. Title, ending and defeat build on one river land:
 * each paints the sky down to the common horizon, then the hills and lake in the light of the same
 * hour, and last its own figures in front. The duel ground and the program icon have their own
 * sizes and horizons. Random parts use fixed seeds, so a picture comes out the same each time it
 * is painted.
 */
#include <numbers>
#include <string_view>

#include "art/motifs/calligraphy.h"
#include "art/motifs/motifs.h"
#include "art/scenery/ground.h"
#include "art/scenery/landscape.h"
#include "art/scenery/nature.h"
#include "art/scenery/pictures.h"
#include "art/scenery/texture.h"

namespace varnel::art {
namespace {

constexpr double kHorizon = 344;

/// The river land that the title, the ending and the defeat each show in their own light.
void paintRiverLand(Canvas& canvas, const Hour& hour) {
  // The three ranges run from far to near: each stands 6 lower than the last and moves from the
  // far hills' colour to the near one, so their order matters.
  paintRange(canvas, kHorizon - 6, {{40, 130, 70}, {210, 110, 80}, {390, 150, 60}, {560, 215, 62}, {770, 270, 70}},
             hour.farHills, hour.horizon);
  paintRange(canvas, kHorizon, {{672, 250, 50}, {478, 150, 44}, {120, 84, 66}, {300, 62, 70}},
             mix(hour.farHills, hour.nearHills, 0.5), hour.horizon);
  paintRange(canvas, kHorizon + 6, {{800, 200, 54}, {730, 130, 46}, {600, 80, 60}, {-10, 110, 52}}, hour.nearHills,
             hour.horizon);
  paintLake(canvas, kHorizon, hour);
}

void drawGeese(Canvas& canvas, Point leader, Colour colour) {
  // Eight birds form a slanting wedge with goose 0 at its head. Number 4 flies 84 behind and 20
  // lower at a scale of 0.72; number -3 flies 63 behind and 33 higher.
  for (int goose = -3; goose <= 4; ++goose) {
    const double rank = std::abs(goose);
    const Placed placed(canvas, leader + Point{rank * 21, goose * 8 - rank * 3}, 1 - rank * 0.07, goose * 5);
    const double beat = goose % 2 == 0 ? -7 : -2;
    canvas.fill(leaf({0, 1}, {-3, -5}, {-10, beat}, 2.4).add(leaf({0, 1}, {4, -5}, {11, beat}, 2.4)), colour);
    canvas.fill(leaf({-5, 2}, {0, 1}, {4, 1}, 2.4), colour);
  }
}

void drawFerryman(Canvas& canvas, Point at, Colour colour) {
  const Placed placed(canvas, at);
  // The faint reflection goes first so that the hull covers its upper edge.
  canvas.fill(leaf({-52, 6}, {0, 10}, {56, 6}, 6), withAlpha(colour, 0.25));
  canvas.fill("M-56 -12 Q-10 -1 56 -13 Q46 2 24 3 L-28 3 Q-46 0 -56 -12 Z", colour);
  canvas.fill("M-26 -5 Q-28 -24 -12 -24 L4 -24 Q16 -22 15 -5 Z", mix(colour, kEarth, 0.45));
  canvas.stroke("M-15 -23 Q-8 -18 -9 -6 M-4 -23 Q3 -18 2 -6", colour);
  canvas.fill("M28 -7 L31 -19 Q28 -26 34 -31 L38 -31 Q43 -24 40 -17 L43 -9 Z M25 -31 L36 -39 L47 -31 Z", colour);
  canvas.stroke("M20 -48 L62 12", colour, 1.3);
}

void drawReedBed(Canvas& canvas, double from, double to, double height, Colour stalk, Colour plume) {
  // The bed's own position is its seed. The absolute value is needed because `from` may be
  // negative, and turning a negative double into an unsigned number is undefined.
  Random random(static_cast<std::uint32_t>(std::abs(from)));
  canvas.glow({from, kScreenHeight + 90}, std::abs(to - from) * 0.9, withAlpha(stalk, 0.85));
  // Reeds are drawn from the `to` end, at 0.4 of the height, towards the tall ones at `from`,
  // which therefore stand in front. `from` may be the larger of the two, for a bed that grows in
  // from the right.
  for (double share = 1; share >= 0; share -= 0.06) {
    const Point foot{std::lerp(from, to, share), kScreenHeight + random.between(2, 24)};
    drawReeds(canvas, foot, height * (1 - 0.6 * share) * random.between(0.75, 1.1), random, stalk, plume);
  }
}

void drawSeal(Canvas& canvas, Point centre) {
  canvas.fill(roundedRectangle(centre.x - 17, centre.y - 17, 34, 34, 4), kVermilion);
  canvas.fill(written(U'岚', centre, 26, 1.3), kPaperDawn.horizon);
}

void drawFallenArms(Canvas& canvas, Colour colour) {
  canvas.fill("M0 420 Q120 384 260 430 Q420 462 560 436 Q700 396 800 416 L800 480 L0 480 Z", colour);
  Random random(9);
  for (const double x : {36, 168, 206, 590, 664, 700, 764}) {
    // Each spear leans about its own foot, which is sunk in the mound of the same colour. The
    // placement ends with the loop's turn, so the tilts do not add up.
    const Placed placed(canvas, {x, 444}, 1, random.between(-24, 24));
    const double height = random.between(60, 120);
    canvas.stroke(line({}, {0, -height}), colour, 2.6);
    canvas.fill(leaf({0, 2 - height}, {0, -6 - height}, {0, -20 - height}, 8), colour);
  }
  // This placement lasts to the end of the function, so cloth, character and pole tilt together
  // around the foot of the pole.
  const Placed placed(canvas, {84, 420}, 1, 12);
  canvas.fill("M0 -150 Q36 -156 78 -134 L56 -128 L72 -112 L46 -112 L58 -88 L34 -96 L28 -78 Q14 -90 0 -84 Z",
              darker(kVermilion, 0.35));
  canvas.fill(written(U'岚', {25, -122}, 34, 1.3), colour);
  canvas.stroke("M0 0 L0 -160", colour, 4);
}

}  // namespace

Canvas paintTitle() {
  Canvas canvas(kScreenWidth, kScreenHeight);
  paintSky(canvas, kHorizon, kPaperDawn);
  canvas.glow({590, 112}, 120, withAlpha(kEmber, 0.25));
  canvas.fill(circle({590, 112}, 44), withAlpha(kVermilion, 0.9));
  paintRiverLand(canvas, kPaperDawn);
  drawGeese(canvas, {452, 46}, kInk);
  drawFerryman(canvas, {392, 392}, kInk);
  drawReedBed(canvas, -10, 330, 220, rgb(0x34483c), kWhite);
  drawReedBed(canvas, 810, 690, 110, rgb(0x34483c), kWhite);
  // The centres fall at x = 100, 222 and 344. New characters must be among those that `written`
  // knows, or painting the title throws.
  for (Point centre{100, 110}; const char32_t character : std::u32string_view(U"白苇渡")) {
    const Path mark = written(character, centre, 118, 1.3);
    // The wide, faint stroke lies under the fill and shows 1.5 beyond it, like ink soaking into
    // paper.
    canvas.stroke(mark, withAlpha(kInk, 0.12), 3);
    canvas.fill(mark, rgb(0x1c1614));
    centre.x += 122;
  }
  drawSeal(canvas, {440, 160});
  addGrain(canvas);
  return canvas;
}

Canvas paintEnding() {
  Canvas canvas(kScreenWidth, kScreenHeight);
  paintSky(canvas, kHorizon, kMoonlight);
  Random random(6);
  for (int i = 0; i < 120; ++i) {
    const Point at = random.within({}, {kScreenWidth, 230});
    canvas.fill(circle(at, 0.8), withAlpha(kWhite, random.between(0.1, 0.6)));
  }
  canvas.glow({62, 58}, 110, withAlpha(kParchment, 0.3));
  canvas.fill(circle({62, 58}, 28), lighter(kParchment, 0.6));
  paintRiverLand(canvas, kMoonlight);
  // The step grows with the distance from the horizon, starting at 1.48, so the rows of lanterns
  // lie close together far away and spread out towards the viewer.
  for (double y = kHorizon + 8, x = 0; y < kScreenHeight - 10; y += 1 + (y - kHorizon) * 0.06) {
    // Steps of the golden ratio spread the lanterns without a pattern and without a crowd.
    x = std::fmod(x + std::numbers::phi, 1);
    // Size follows the same distance: about 0.36 in the first row and 1.3 at 130 below the
    // horizon. The first x is 0.618 of the way across, near 494.
    const Placed lantern(canvas, {160 + 540 * x, y}, 0.3 + (y - kHorizon) / 130);
    canvas.glow({0, -4}, 22, withAlpha(kEmber, 0.4));
    canvas.fill(leaf({0, 2}, {0, 8}, {0, 22}, 6), withAlpha(kEmber, 0.35));
    canvas.fill("M-4 0 L-5 -10 L5 -10 L4 0 Z", kFlameHeart);
    canvas.fill("M-9 -3 L-3 -1 L0 -4 L3 -1 L9 -3 Q6 3 0 3 Q-6 3 -9 -3 Z", kVermilion);
  }
  drawFerryman(canvas, {600, 376}, kMoonlight.nearHills);
  drawReedBed(canvas, -10, 220, 170, kMoonlight.nearHills, rgb(0xb8c8dc));
  drawReedBed(canvas, 810, 660, 130, kMoonlight.nearHills, rgb(0xb8c8dc));
  addGrain(canvas);
  return canvas;
}

Canvas paintDefeat() {
  Canvas canvas(kScreenWidth, kScreenHeight);
  paintSky(canvas, kHorizon, kBurning);
  paintRiverLand(canvas, kBurning);
  Random random(3);
  for (const double x : {250, 284, 330, 520, 548}) {
    canvas.glow({x, kHorizon}, 54, withAlpha(kEmber, 0.25));
    drawFlame(canvas, {x, kHorizon + 1}, random.between(8, 17), x / 70);
  }
  drawFallenArms(canvas, rgb(0x0e0a0c));
  for (int i = 0; i < 260; ++i) {
    // Drops may start 20 above the picture, so that streaks also cross its top edge.
    const Point drop = random.within({0, -20}, {kScreenWidth, kScreenHeight});
    canvas.stroke(line(drop, drop + Point{-6, 26}), withAlpha(kSteel, 0.08));
  }
  addGrain(canvas);
  return canvas;
}

Canvas paintDuelGround() {
  constexpr int kSkyHeight = 58;
  Canvas canvas(600, 160);
  // The strip of road runs 50 past both sides, which keeps its ends out of the picture.
  const std::vector<Point> lists{{-50, 114}, {650, 114}};
  paintGround(canvas, [&](Point point) { return Soil{.road = strip(point, lists, 74)}; });
  canvas.draw(paintSkyline(canvas.width(), kSkyHeight, kMorning));
  Random random(12);
  // The row of bushes hides the seam between the skyline and the ground.
  for (double x = 0; x < canvas.width(); x += 13) {
    const Colour leaves = mix(random.chance(0.8) ? kLeafGreen : kLeafGold, kMorning.horizon, 0.2);
    drawBush(canvas, {x, kSkyHeight + 4}, random.between(5, 9), leaves, random);
  }
  for (const double x : {18, 56}) {
    drawBanner(canvas, {x, 92 - x / 4}, kVermilion, x / 50);
    // Cloth flies to the right on both sides, so the mirrored pole moves in by another 20: at x =
    // 18 it stands at 562 and the cloth ends at 588, inside the 600.
    drawBanner(canvas, {canvas.width() - 20 - x, 92 - x / 4}, kIndigo, x / 50);
  }
  addGrain(canvas);
  return canvas;
}

Canvas paintProgramIcon() {
  Canvas canvas(256, 256);
  const Path plate = roundedRectangle(12, 12, 232, 232, 46);
  {
    // The clip lasts for this block only, so the frame stroked after it keeps its full width of 15
    // instead of losing the outer half.
    const auto inside = canvas.scope();
    canvas.clip(plate);
    paintSky(canvas, 180, kPaperDawn);
    canvas.fill(circle({150, 96}, 58), kVermilion);
    paintRange(canvas, 190, {{50, 110, 44}, {226, 96, 44}}, kPaperDawn.nearHills, kPaperDawn.horizon);
    canvas.fillLinear(rectangle(0, 176, 256, 80), {0, 176}, {0, 244}, {{0, kWater}, {1, kIndigo}});
    // At 1.7 the hull reaches about 95 to either side of 132, from 37 to 227, and so fits inside
    // the plate.
    const Placed placed(canvas, {132, 200}, 1.7);
    drawFerryman(canvas, {}, kInk);
  }
  inkedLine(canvas, plate, kGold, 9, 3);
  return canvas;
}

}  // namespace varnel::art
