/*
 * Paints an evening camp by laying down the whole scene in daylight colours, multiplying a dusk
 * tint over it, and only then adding flames and glows, which would otherwise be dimmed too. Things
 * go in from the back to the front, starting with the skyline. The places of the hearth, the
 * torches and the lantern are shared by the unlit props, the pools of light and the fires, so
 * these stay together when one is moved. A single random sequence with a fixed seed runs through
 * the rows and then the stores, so swapping those calls changes the picture.
 */
#include "art/motifs/motifs.h"
#include "art/scenery/buildings.h"
#include "art/scenery/ground.h"
#include "art/scenery/landscape.h"
#include "art/scenery/nature.h"
#include "art/scenery/pictures.h"
#include "art/scenery/props.h"
#include "art/scenery/texture.h"

namespace varnel::art {
namespace {

constexpr Point kHearth{396, 300};
constexpr Point kTorches[] = {{296, 204}, {496, 204}, {300, 470}, {500, 470}};
constexpr Point kStall{104, 262};
constexpr Point kStallLantern = kStall + Point{58, -58};
constexpr int kSkyHeight = 104;

const std::vector<Point> kParade{{290, 296}, {500, 296}};
const std::vector<Point> kAvenue{{396, 170}, {400, 520}};
const std::vector<Point> kCrossing{{110, 290}, {400, 310}, {830, 336}};

Soil soilAt(Point point) {
  // The strongest path wins, so the ground where paths cross is not worn twice over.
  return {.road = std::max({strip(point, kParade, 170), strip(point, kAvenue, 84), strip(point, kCrossing, 60)}),
          .shade = ramp(point.y, 170, 110)};
}

void drawLines(Canvas& canvas, Random& random) {
  for (double x = 6; x < kScreenWidth; x += 31) {
    const Point foot{x + random.between(-8, 8), 124};
    // Pines within 170 of the middle are left out, which keeps the space behind the great tent
    // open.
    if (std::abs(x - 400) > 170) drawPine(canvas, foot, random.between(58, 92), random);
  }
  drawPalisade(canvas, {0, 134}, {kScreenWidth, 134}, 42);
  for (const Point foot : {Point{70, 172}, Point{206, 184}, Point{592, 184}, Point{716, 174}})
    drawTent(canvas, foot, 98, kJade);
  drawTent(canvas, {396, 196}, 172, kVermilion);
  for (const double x : {262, 520}) drawStandard(canvas, {x, 190}, U'岚', kVermilion, kFlameHeart);
}

void drawStores(Canvas& canvas, Random& random) {
  drawStall(canvas, kStall);
  drawJar(canvas, {36, 264}, kWood);
  drawSack(canvas, {168, 262});
  drawWeaponRack(canvas, {664, 262});
  drawTarget(canvas, {724, 266});
  drawHaystack(canvas, {44, 412});
  for (const Point foot : {Point{98, 408}, Point{84, 432}, Point{112, 436}}) drawCrate(canvas, foot);
  for (const Point foot : {Point{36, 440}, Point{56, 444}}) drawSack(canvas, foot);
  drawDrum(canvas, {660, 436});
  drawBush(canvas, {720, 430}, 18, kLeafGreen, random);
  drawRock(canvas, {696, 438}, 10, 4);
  drawPalisade(canvas, {0, 490}, {280, 490}, 38);
  drawPalisade(canvas, {520, 490}, {kScreenWidth, 490}, 38);
}

void drawHearth(Canvas& canvas) {
  canvas.fill(ellipse(kHearth, 26, 12), darker(kEarth, 0.65));
  for (int degrees = 0; degrees < 360; degrees += 30) {
    const Point spoke = polar(28, degrees - 90);
    // Squeezing y by 0.48 lays the ring of twelve stones flat like the ellipse of ash. The angle
    // doubles as the rock's shape, so the stones differ.
    drawRock(canvas, kHearth + Point{spoke.x, spoke.y * 0.48}, 6.5, degrees);
  }
  inkedLine(canvas, Path("M-15 4 L12 -7 M15 4 L-12 -7").moved(kHearth), kWood, 5);
  for (const Point foot : kTorches) {
    inkedLine(canvas, Path("M-8 0 L3 -32 M8 0 L-3 -32").moved(foot), kWood, 2.2, 0.8);
    canvas.solid(Path("M-10 -36 L10 -36 Q8 -27 0 -27 Q-8 -27 -10 -36 Z").moved(foot), kBronze);
  }
}

/// Evening lies over everything but the pools of firelight.
void fallDusk(Canvas& canvas) {
  // The multiply operator is part of the state that this scope restores; left on, it would darken
  // the fires that follow.
  const auto kept = canvas.scope();
  cairo_set_operator(canvas.context(), CAIRO_OPERATOR_MULTIPLY);
  paintPixels(canvas, [](Point point) {
    const auto pool = [point](Point centre, double radius) {
      // Stretching y by 1.4 flattens the pool: a radius of 300 reaches 300 sideways but only about
      // 214 up and down.
      return ramp(length({point.x - centre.x, (point.y - centre.y) * 1.4}), radius, 0);
    };
    double light = pool(kHearth, 300) + 0.8 * pool(kStallLantern, 150);
    for (const Point foot : kTorches) light += 0.7 * pool(foot - Point{0, 24}, 120);
    // Overlapping pools add up, so the sum is capped to keep the mix from going past the firelight
    // colour.
    const Colour dusk = mix(rgb(0xa094c0), rgb(0xffe4b8), std::min(light, 1.0));
    // The sky fades to a tint of its own between the horizon and y = 20, out of reach of the
    // firelight.
    return mix(rgb(0xd8c4d0), dusk, ramp(point.y, 20, kSkyHeight));
  });
}

void lightFires(Canvas& canvas) {
  canvas.glow(kHearth - Point{0, 14}, 64, withAlpha(kEmber, 0.45));
  drawFlame(canvas, kHearth + Point{0, 2}, 46, 0.2);
  for (const Point foot : kTorches) {
    canvas.glow(foot - Point{0, 44}, 30, withAlpha(kEmber, 0.5));
    // Only the fraction of the phase counts, so the place sets each torch's beat: x = 296 gives
    // 0.29 and x = 496 gives 0.51.
    drawFlame(canvas, foot - Point{0, 35}, 24, foot.x / 90);
  }
  canvas.glow(kStallLantern + Point{0, 12}, 26, withAlpha(kEmber, 0.5));
  drawPaperLantern(canvas, kStallLantern);
}

}  // namespace

Canvas paintCamp() {
  Canvas canvas(kScreenWidth, kScreenHeight);
  Random random(8);
  paintGround(canvas, soilAt);
  canvas.draw(paintSkyline(kScreenWidth, kSkyHeight, kSunset));
  drawLines(canvas, random);
  drawStores(canvas, random);
  drawHearth(canvas);
  fallDusk(canvas);
  lightFires(canvas);
  addGrain(canvas);
  return canvas;
}

}  // namespace varnel::art
