/*
 * Paints the village scene from fixed coordinates. The ground comes first, coloured by a function
 * that is asked about water, road and shade at a point. The wood, street, landing and gardens
 * follow, all sharing one random source, and the grain finishes the picture. Because that source
 * is shared, an extra draw in one part alters the parts after it.
 */
#include "art/motifs/motifs.h"
#include "art/scenery/buildings.h"
#include "art/scenery/ground.h"
#include "art/scenery/nature.h"
#include "art/scenery/pictures.h"
#include "art/scenery/props.h"
#include "art/scenery/texture.h"

namespace varnel::art {
namespace {

// The ends lie beyond the picture's 0 to 480, so the river runs off both edges.
const std::vector<Point> kRiver{{730, -40}, {760, 130}, {752, 300}, {780, 520}};
const std::vector<Point> kHighStreet{{-30, 318}, {150, 300}, {330, 296}, {480, 284}, {640, 278}};
const std::vector<Point> kSquare{{310, 272}, {420, 262}};
const std::vector<Point> kLanes[] = {
    {{330, 300}, {306, 400}, {318, 510}},
    {{144, 170}, {160, 296}},
    {{336, 170}, {330, 270}},
    {{480, 170}, {462, 270}},
};

Soil soilAt(Point point) {
  // The shade is 0 from y = 130 downward, 0.5 at 85 and full from 40 up, under the wood.
  Soil soil{.water = strip(point, kRiver, 210), .shade = ramp(point.y, 130, 40)};
  soil.road = std::max(strip(point, kHighStreet, 68), strip(point, kSquare, 130));
  // Taking the maximum keeps crossings from adding up to more than one road.
  for (const auto& lane : kLanes) soil.road = std::max(soil.road, strip(point, lane, 42));
  return soil;
}

void drawWood(Canvas& canvas, Random& random) {
  // The far row goes first, so that the nearer one overlaps it. Each has twelve trees.
  for (const double y : {44, 92}) {
    for (double x = y - 90; x < 600; x += 54) {
      const Point foot = Point{x, y} + random.within({-10, -10}, {10, 10});
      const Colour leaves = random.chance(0.7) ? kLeafGreen : kLeafGold;
      drawTree(canvas, foot, random.between(80, 104), leaves, random);
    }
  }
}

void drawStreet(Canvas& canvas, Random& random) {
  drawTree(canvas, {250, 150}, 110, kLeafRed, random);
  // This house stands behind the next one at the same x. The front one's walls and roof reach up
  // to 174 - 56 - 28 = 90, above this foot at 98, so the two read as storeys of one building.
  drawHouse(canvas, {144, 98}, {.width = 104, .wallHeight = 36, .roofHeight = 36, .timber = darker(kVermilion, 0.2)});
  drawHouse(canvas, {144, 174},
            {.width = 160, .wallHeight = 56, .roofHeight = 28, .bays = 5, .timber = darker(kVermilion, 0.2)});
  for (const double x : {112, 176}) drawPaperLantern(canvas, {x, 118});
  drawStandard(canvas, {22, 204}, U'酒', kWhite, kIndigo);
  for (const Point foot : {Point{54, 192}, Point{76, 194}, Point{64, 206}}) drawJar(canvas, foot, kWood);

  drawHouse(canvas, {336, 172}, {.width = 102, .wallHeight = 50, .roofHeight = 50, .roof = kStraw, .thatched = true});
  drawHouse(canvas, {480, 172}, {.width = 108, .wallHeight = 52, .roofHeight = 48});
  drawBush(canvas, {256, 176}, 14, kLeafGreen, random);
  drawJar(canvas, {404, 176}, kJade);
  drawCrate(canvas, {528, 184});
  for (const Point foot : {Point{430, 180}, Point{446, 183}}) drawSack(canvas, foot);
  drawWell(canvas, {384, 250});
}

void drawLanding(Canvas& canvas, Random& random) {
  for (double y = 30; y < 500; y += 13) {
    const Point foot{628 + y * 0.06 + random.between(-12, 22), y};
    // The bank stays open for the ferry and deck: clumps at 212 and 355 are drawn, the ten between
    // them skipped.
    if (y < 215 || y > 350) drawReeds(canvas, foot, random.between(32, 46), random);
  }
  drawWillow(canvas, {582, 212}, 150, random);
  drawFerry(canvas, {706, 232});
  drawDeck(canvas, {606, 276}, 114, 56);
}

void drawGardens(Canvas& canvas, Random& random) {
  canvas.solid(roundedRectangle(30, 384, 164, 76, 8), darker(kEarth, 0.12), {0, 2, 2});
  drawFence(canvas, {22, 382}, 180);
  // Four rows of eight plants; the rows at 398 and 415 are pale, those at 432 and 449 jade. Each
  // furrow is drawn before its plants.
  for (double y = 398; y < 456; y += 17) {
    canvas.stroke(line({38, y + 4}, {186, y + 4}), darker(kEarth, 0.35), 3);
    for (double x = 46; x < 186; x += 19) {
      drawBush(canvas, {x, y + 3}, 4.5, y < 430 ? rgb(0x8cbc60) : kJade, random);
    }
  }
  // The near fence follows the beds, to stand in front of them.
  drawFence(canvas, {22, 470}, 180);
  drawHaystack(canvas, {500, 436});
  drawHaystack(canvas, {548, 452});
  drawRock(canvas, {600, 420}, 15, 3);
  drawRock(canvas, {584, 430}, 8, 8);
  for (const Point foot : {Point{230, 476}, Point{404, 482}, Point{440, 472}, Point{610, 484}}) {
    drawBush(canvas, foot, 16, random.chance(0.6) ? kLeafGreen : kLeafGold, random);
  }
}

}  // namespace

Canvas paintVillage() {
  Canvas canvas(kScreenWidth, kScreenHeight);
  // The seed is fixed, so the layout does not change from run to run.
  Random random(21);
  paintGround(canvas, soilAt);
  // The list works because all four parts have the same signature.
  for (const auto part : {drawWood, drawStreet, drawLanding, drawGardens}) part(canvas, random);
  addGrain(canvas);
  return canvas;
}

}  // namespace varnel::art
