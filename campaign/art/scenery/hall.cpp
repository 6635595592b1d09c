/*
 * Paints the court of a hall as one finished picture. It works from back to front: skyline,
 * paving, rampart, standards, terrace with its two houses, then a garden on either side, and grain
 * over the whole. Later steps cover earlier ones, so their order decides what stands in front.
 * Positions are measured from a shared axis and the foot of the wall, and the gardens share one
 * random sequence.
 */
#include "art/motifs/brush.h"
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

constexpr double kAxis = 396;
constexpr double kWallFoot = 190;
constexpr Colour kFlagstone = rgb(0xb8b09c);
constexpr Colour kMarble = rgb(0xdcd4c0);
constexpr Colour kGlazedTile = rgb(0x4c7c6c);

/// The court is symmetrical: most things stand once on each side of its axis.
constexpr double kSides[] = {-1, 1};

void drawCourt(Canvas& canvas) {
  pave(canvas, {0, kWallFoot}, {kScreenWidth, kScreenHeight}, 20, kFlagstone);
  // The marble walk is laid over the flagstones already there, 120 pixels wide about the axis.
  pave(canvas, {kAxis - 60, kWallFoot}, {kAxis + 60, kScreenHeight}, 20, kMarble);
  for (const double side : kSides)
    canvas.solid(rectangle(kAxis + side * 62 - 3, kWallFoot, 6, 300), kStone, {0.6, 1, 1});
  paintPixels(
      canvas,
      [](Point point) {
        // The damp green grows with distance from the axis: nothing is added in the middle, about
        // 0.79 at the left border. It is a thin tint, so the paving shows through.
        const double damp = roughNoise({point.x * 0.6, point.y}, 40) + std::abs(point.x - kAxis) / 500;
        return rgb(0x607444, 0.3 * ramp(damp, 0.4, 1.1));
      },
      static_cast<int>(kWallFoot));

  // From here to the end of the function the origin is the medallion's centre, and the scale of
  // 0.6 flattens it as if seen lying on the ground.
  const Placed medallion(canvas, {kAxis, 344});
  canvas.scale(1, 0.6);
  canvas.solid(circle({}, 84), kMarble, {1, 3, 2});
  const Colour carving = darker(kMarble, 0.24);
  canvas.stroke(circle({}, 74).add(circle({}, 36)).add(star(8, 32, 16)), carving, 2);
  // Ten spirals, 36 degrees apart. Each is moved out before it is turned, so it swings round the
  // centre; 55 is midway between the rings at 36 and 74.
  for (int degrees = 0; degrees < 360; degrees += 36)
    canvas.stroke(spiral(14, 1.6).moved({55, 0}).turned(degrees), carving, 2);
}

void drawTerrace(Canvas& canvas) {
  constexpr double kHalfWidth = 200;
  constexpr double kTop = 168;
  constexpr double kEdge = 198;
  constexpr double kFoot = 220;
  // The shadow reaches 12 pixels past the right edge and 7 below the foot, and goes down first so
  // the terrace covers the rest.
  canvas.fill(rectangle(kAxis - kHalfWidth + 8, kTop, 2 * kHalfWidth + 4, kFoot - kTop + 7), withAlpha(kInk, 0.22));
  canvas.solid(rectangle(kAxis - kHalfWidth, kTop, 2 * kHalfWidth, kEdge - kTop), kMarble);
  pave(canvas, {kAxis - kHalfWidth, kEdge}, {kAxis + kHalfWidth, kFoot}, 11, kStone);
  canvas.stroke(rectangle(kAxis - kHalfWidth, kEdge, 2 * kHalfWidth, kFoot - kEdge), kInk);
  // Four steps, at 198, 206, 214 and 222; the last one stands out onto the court below the
  // terrace's foot.
  for (double y = kEdge; y < kFoot + 6; y += 8) {
    canvas.solid(rectangle(kAxis - 68, y, 136, 8), kMarble, {0.7, 4, 0});
  }
  // The smaller house goes first, so the wider one lies in front where they overlap.
  drawHouse(canvas, {kAxis, 96},
            {.width = 210, .wallHeight = 34, .roofHeight = 44, .bays = 7, .roof = kGlazedTile, .timber = kVermilion});
  drawHouse(canvas, {kAxis, 180},
            {.width = 320, .wallHeight = 66, .roofHeight = 28, .bays = 7, .roof = kGlazedTile, .timber = kVermilion});
  for (const double side : kSides) {
    for (const double x : {23, 114}) drawPaperLantern(canvas, {kAxis + side * x, 115});
    inkedLine(canvas, line({kAxis + side * 74, kEdge - 11}, {kAxis + side * 196, kEdge - 11}), kWhite, 2.6, 0.7);
    // Six posts a side, from 74 to 196, which is where the rail ends. Starting at 74 leaves the
    // steps, 68 to either side, open.
    for (double x = 74; x < kHalfWidth; x += 24.4) {
      canvas.solid(roundedRectangle(kAxis + side * x - 3, kEdge - 18, 6, 19, 2.5), kWhite, {0.8, 1.5, 0});
    }
  }
}

void drawBed(Canvas& canvas, Point centre) {
  canvas.solid(ellipse(centre + Point{0, 4}, 58, 24), kStone);
  canvas.solid(ellipse(centre, 58, 24), kMarble);
  canvas.solid(ellipse(centre, 50, 18), kGrass, {0.8, 0, 0});
}

void drawGarden(Canvas& canvas, double side, Random& random) {
  const Point maple{kAxis + side * 322, 246};
  drawBed(canvas, maple);
  for (int i = 0; i < 70; ++i) {
    const double blown = random.between(0.5, 2.2);
    // The factor carries some leaves up to 154 pixels sideways, well beyond the bed.
    const Point at = maple + random.within({-70, -24}, {70, 30}) * blown;
    const Colour colour = mix(kLeafRed, kLeafGold, random.between(0, 1));
    // Leaves above row 226 are dropped to keep them off the terrace and wall. Their random numbers
    // are already drawn, so moving this limit leaves the rest of the garden unchanged.
    if (at.y > kWallFoot + 36) canvas.fill(star(5, 3.2, 1.6).scaled(1, 0.7).moved(at), colour);
  }
  drawTree(canvas, maple, 160, side < 0 ? kLeafRed : kLeafGold, random);

  const Point rockery{kAxis + side * 304, 424};
  drawBed(canvas, rockery);
  // The side factor mirrors the rockery, and the lower crag comes second to stand before the
  // taller one.
  drawCrag(canvas, rockery + Point{side * 8, -2}, 40, 58, random);
  drawCrag(canvas, rockery + Point{side * 26, 6}, 30, 30, random);
  drawBush(canvas, rockery + Point{-side * 20, 8}, 14, kLeafGreen, random);
  drawStoneLantern(canvas, {kAxis + side * 156, 268});
}

}  // namespace

Canvas paintHall() {
  Canvas canvas(kScreenWidth, kScreenHeight);
  // One sequence runs through both gardens, so they differ from each other; an added draw in the
  // first alters the second.
  Random random(5);
  canvas.draw(paintSkyline(kScreenWidth, 130, kMorning));
  drawCourt(canvas);
  drawRampart(canvas, {kScreenWidth / 2.0, kWallFoot}, kScreenWidth, 54);
  for (const double x : {150, 612}) drawStandard(canvas, {x, 206}, U'岚', kVermilion, kFlameHeart);
  drawTerrace(canvas);
  for (const double side : kSides) drawGarden(canvas, side, random);
  addGrain(canvas);
  return canvas;
}

}  // namespace varnel::art
