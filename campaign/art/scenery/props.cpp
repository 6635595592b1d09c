/*
 * Draws small scene pieces as layered shapes on a canvas. Each drawing function first moves the
 * origin to the point it was given and then works in coordinates relative to it, where y grows
 * downward, so that a negative y lies above the foot. Pieces that rest on land get their shadow in
 * the same step, while the others place themselves without one. Later shapes cover earlier ones,
 * so the order of the calls decides what is in front.
 */
#include "art/scenery/props.h"

#include "art/motifs/calligraphy.h"
#include "art/motifs/motifs.h"
#include "art/scenery/buildings.h"
#include "art/scenery/texture.h"

namespace varnel::art {
namespace {

/// Shades the ground under a piece, and moves the origin to its foot.
Placed standing(Canvas& canvas, Point foot, double radius) {
  // The shadow has to come before the move, because `foot` is still in the caller's coordinates
  // here. A radius of 10 puts it 2.5 to the right and 1 up, with sizes 11 and 4.
  castShadow(canvas, foot + Point{radius * 0.25, -1}, radius * 1.1, 2 + radius * 0.2);
  return Placed(canvas, foot);
}

}  // namespace

void drawJar(Canvas& canvas, Point foot, Colour glaze) {
  // The result is kept in a named local so that the shift holds for all the shapes below. A
  // discarded temporary would end at the semicolon.
  const Placed placed = standing(canvas, foot, 10);
  canvas.solid("M-5 -20 L5 -20 C14 -17 11 -5 6 0 L-6 0 C-11 -5 -14 -17 -5 -20 Z", glaze, {1, 3, 1.5});
  // The lid goes over the flat neck at -20, so it must follow the body.
  canvas.solid(ellipse({0, -21}, 6, 3), kVermilion, {1, 1, 0.6});
  canvas.fill("M0 -15 L4 -10 L0 -5 L-4 -10 Z", kParchment);
}

void drawCrate(Canvas& canvas, Point foot) {
  const Placed placed = standing(canvas, foot, 14);
  // The paler band from -26 to -18 is the top of the crate, and the front takes over from -18 down
  // to the ground.
  canvas.solid(rectangle(-12, -26, 24, 8), lighter(kEarth, 0.3), {1, 0, 0});
  canvas.solid(rectangle(-12, -18, 24, 18), kEarth);
  canvas.stroke("M-9 -15 L9 -15 L9 -3 L-9 -3 Z M-9 -15 L9 -3 M9 -15 L-9 -3 M-12 -22 L12 -22", darker(kWood), 1);
}

void drawSack(Canvas& canvas, Point foot) {
  const Placed placed = standing(canvas, foot, 10);
  canvas.solid("M-3 -17 L-6 -23 L6 -23 L3 -17 C14 -12 13 0 0 0 C-13 0 -14 -12 -3 -17 Z", rgb(0xd0bc90), {1, 3, 1});
  // The cord crosses the narrowest part of the sack, where the outline pinches in to 3 on either
  // side.
  canvas.stroke("M-4 -17 L4 -17", kWood, 2);
}

void drawHaystack(Canvas& canvas, Point foot) {
  const Placed placed = standing(canvas, foot, 24);
  canvas.solid("M-22 -3 Q-24 -30 -3 -42 L0 -49 L3 -42 Q24 -30 22 -3 Q0 5 -22 -3 Z", kStraw, {1, 6, 2});
  // Thirteen columns in three rows give 39 wisps of straw.
  for (double x = -18; x <= 18; x += 3) {
    for (const double y : {-4, -15, -26}) {
      // Higher rows are squeezed toward the middle to follow the dome: x = 18 becomes about 17 at
      // y = -4 but 11.3 at y = -26. `y` is a double, so y / 70 keeps its fraction. The noise
      // shifts a wisp by at most 3 and is the same for every haystack, as it depends on local
      // coordinates.
      const Point end{x * (1 + y / 70), y + 3 * noise({x, y}, 1)};
      canvas.stroke(line(end, {end.x * 0.85, end.y - 7}), withAlpha(kWood, 0.5), 0.8);
    }
  }
}

void drawWell(Canvas& canvas, Point foot) {
  const Placed placed = standing(canvas, foot, 24);
  canvas.solid("M-20 -20 L-20 -5 Q0 6 20 -5 L20 -20 Z", kStone, {1, 4, 1});
  canvas.stroke("M-20 -12 Q0 -1 20 -12 M-9 -14 L-9 -8 M8 -14 L8 -8 M0 -6 L0 0 M-14 -9 L-14 -3", darker(kStone, 0.5),
                0.8);
  // The pale ellipse closes the top of the shaft, and the dark one inside it leaves a rim 6 wide
  // at the sides and 3 at front and back.
  canvas.solid(ellipse({0, -20}, 20, 8), lighter(kStone, 0.35), {1, 0, 0});
  canvas.solid(ellipse({0, -20}, 14, 5), darker(kWater, 0.6), {1, 0, 0});
  inkedLine(canvas, "M-18 -18 L-18 -50 M18 -18 L18 -50 M-18 -39 L18 -39", kWood, 3, 0.8);
  canvas.stroke("M0 -39 L0 -30", kStraw, 1.4);
  canvas.solid("M-5 -31 L5 -31 L4 -23 L-4 -23 Z", kEarth, {0.8, 1, 0.6});
  // The roof comes last, to lie over the posts, whose tops reach -50.
  drawRoof(canvas, {0, -47}, 56, 16, kSlate);
}

void drawFence(Canvas& canvas, Point foot, double length) {
  const Placed placed(canvas, foot);
  // The rails run the full length and go first, so that the stakes stand in front of them.
  for (const double y : {-6, -13}) inkedLine(canvas, line({0, y}, {length, y}), kEarth, 1.5, 0.6);
  // A length of 180 gives 19 stakes, from 0 to 180. With a length that is no multiple of 10 the
  // rails run on past the last stake.
  for (double x = 0; x <= length; x += 10) {
    // At whole coordinates and size 1 the noise is one lattice value, so a stake leans by up to 1
    // and is 16 to 20 high. Fences of equal length get equal stakes.
    inkedLine(canvas, line({x, 0}, {x + noise({x, 0}, 1), -18 + 2 * noise({x, 9}, 1)}), kStraw, 2.2, 0.7);
  }
}

void drawFerry(Canvas& canvas, Point foot) {
  const Placed placed(canvas, foot);
  // A dark patch and foam on the water take the place of the ground shadow.
  canvas.fill(ellipse({3, -1}, 54, 8), withAlpha(kIndigo, 0.35));
  canvas.stroke("M-52 2 Q-30 9 -8 7 M8 8 Q34 9 56 1", withAlpha(kFoam, 0.7));
  canvas.solid("M-58 -24 Q0 -34 58 -24 Q0 2 -58 -24 Z", lighter(kEarth, 0.25), {1, 0, 0});
  canvas.stroke("M-42 -26 L-40 -18 M-32 -27 L-30 -15 M36 -27 L34 -17 M45 -26 L44 -19", kWood);
  canvas.solid("M-20 -12 Q-26 -44 -10 -44 L18 -44 Q30 -42 26 -12 Z", kStraw, {1, 3, 1.5});
  canvas.stroke("M0 -44 Q8 -36 5 -12 M10 -44 Q19 -36 16 -12 M-6 -35 L25 -35 M-5 -25 L26 -25", withAlpha(kWood, 0.7),
                0.8);
  canvas.solid("M-20 -12 Q-26 -44 -10 -44 Q-2 -38 -5 -12 Z", darker(kWood, 0.6), {1, 0, 0});
  // The near side of the hull follows the cabin in order to hide its lower edge: the rim dips to
  // -13 in the middle, just above the cabin's bottom at -12.
  canvas.solid("M-58 -24 Q0 -2 58 -24 Q50 -4 32 0 Q0 5 -32 0 Q-50 -4 -58 -24 Z", kWood, {1.1, 4, 2});
  inkedLine(canvas, "M40 -34 L62 6", kStraw, 1.8, 0.7);
}

void drawStall(Canvas& canvas, Point foot) {
  const Placed placed = standing(canvas, foot, 54);
  canvas.fill(rectangle(-46, -62, 92, 40), darker(kWood, 0.55));
  inkedLine(canvas, "M-47 0 L-47 -64 M47 0 L47 -64", kWood, 3.5, 0.8);
  canvas.solid(rectangle(-50, -32, 100, 12), lighter(kEarth, 0.3), {1, 0, 0});
  canvas.solid(rectangle(-48, -20, 96, 19), kIndigo);
  for (const double x : {-30, 0, 30})
    canvas.stroke(circle({x, -10.5}, 5).add(rectangle(x - 1.5, -12, 3, 3)), kGold, 1.2);
  for (double x = -36; const Colour glaze : {kWhite, kJade, kOchre}) {
    // Scoped to one pass of the loop, so that the next jar's x counts from the stall again. The
    // jar itself is drawn at the new origin, hence the empty foot.
    const Placed small(canvas, {x, -24}, 0.7);
    drawJar(canvas, {}, glaze);
    x += 16;
  }
  for (double y = -26; const Colour silk : {kVermilion, kGold, kWater}) {
    canvas.solid(capsule({16, y}, 3, {38, y}, 3), silk, {0.8, 1, 1});
    // The rolls are 6 thick but rise by only 5.5, so each rests a little into the one below.
    y -= 5.5;
  }
  for (int stripe = 0; stripe < 8; ++stripe) {
    const double x = stripe * 14 - 56;
    // Eight stripes of 14 span -56 to 56. Both upper corners shrink by the same 0.82, so
    // neighbours still share an edge, and the awning narrows to about 46 on either side.
    Path cloth = polyline({{x, -58}, {x * 0.82, -88}, {(x + 14) * 0.82, -88}, {x + 14, -58}});
    // With control points at -49 the scallop hangs down to -51.25, as a cubic curve covers three
    // quarters of that distance.
    cloth.curveTo({x + 14, -49}, {x, -49}, {x, -58}).close();
    canvas.solid(cloth, toned(stripe % 2 == 0 ? kVermilion : kWhite, -0.02 * stripe), {0.9, 1.5, 0});
  }
}

void drawWeaponRack(Canvas& canvas, Point foot) {
  const Placed placed = standing(canvas, foot, 30);
  for (const double x : {-18, -6, 6, 18}) {
    inkedLine(canvas, line({x, -3}, {x, -52}), kEarth, 1.8, 0.7);
    // The path is written around x = 0 and moved to its shaft. It hides the shaft's top, and the
    // blade then covers its upper part.
    canvas.solid(Path("M0 -53 L4 -45 L-4 -45 Z").moved({x, 0}), kVermilion, {0.6, 0, 0});
    canvas.solid(leaf({x, -51}, {x, -56}, {x, -68}, 6), kSteel, {0.8, 1, 0});
  }
  // Drawn after the weapons, so that the rails pass in front of them.
  inkedLine(canvas, "M-27 0 L-27 -38 M27 0 L27 -38 M-30 -33 L30 -33 M-27 -7 L27 -7", kWood, 3.2, 0.8);
}

void drawTarget(Canvas& canvas, Point foot) {
  const Placed placed = standing(canvas, foot, 15);
  inkedLine(canvas, "M-12 0 L0 -40 L12 0", kWood, 2.6, 0.8);
  canvas.solid(circle({0, -30}, 16), kStraw);
  // A stroke 3.5 wide at radius 9.5 covers 7.75 to 11.25, which leaves a band of straw around the
  // centre spot.
  canvas.stroke(circle({0, -30}, 9.5), kWhite, 3.5);
  canvas.fill(circle({0, -30}, 4.5), kVermilion);
  inkedLine(canvas, "M1 -31 L-14 -38", kWhite, 1, 0.6);
}

void drawDrum(Canvas& canvas, Point foot) {
  const Placed placed = standing(canvas, foot, 20);
  inkedLine(canvas, "M-16 0 L10 -26 M18 0 L-8 -26", kWood, 3.4, 0.8);
  canvas.solid("M-6 -50 Q10 -54 16 -48 Q26 -33 16 -18 Q10 -12 -6 -16 Z", kVermilion, {1, 4, 1.5});
  canvas.solid(ellipse({-6, -33}, 13, 17), kParchment, {1, 2, 1});
  canvas.stroke(ellipse({-6, -33}, 5, 7), kVermilion, 1.6);
  // The step divides the 120 degrees into five, so six studs sit evenly about 0, both ends
  // included.
  for (int degrees = -60; degrees <= 60; degrees += 24)
    canvas.fill(circle(Point{-7, -33} + polar(17.5, degrees), 1.1), kGold);
}

void drawStoneLantern(Canvas& canvas, Point foot) {
  const Placed placed = standing(canvas, foot, 15);
  const Colour stone = lighter(kStone, 0.2);
  // The order stacks the blocks: the collar covers the top of the shaft, and the roof comes last
  // to hide the lower half of the ball. The strings are wrapped in Path because the list needs one
  // element type.
  for (const Path& block : {rectangle(-13, -7, 26, 7), rectangle(-5, -27, 10, 20), rectangle(-9, -46, 18, 15),
                            Path("M-13 -32 L13 -32 L9 -26 L-9 -26 Z"), circle({0, -59}, 3.5),
                            Path("M0 -58 Q7 -49 19 -50 L15 -44 L-15 -44 L-19 -50 Q-7 -49 0 -58 Z")}) {
    canvas.solid(block, stone);
  }
  canvas.solid(rectangle(-4, -42, 8, 8), kFlameHeart, {0.8, 0, 0});
}

void drawPaperLantern(Canvas& canvas, Point hook) {
  const Placed placed(canvas, hook);
  canvas.stroke("M0 0 L0 25", kGold, 1.4);
  canvas.solid(rectangle(-3.5, 4, 7, 16), kGold, {0.7, 0, 0});
  // The body spans 5.5 to 18.5 over a gold strip from 4 to 20, so 1.5 of gold shows at either end.
  canvas.solid(ellipse({0, 12}, 8, 6.5), rgb(0xe04c30), {0.9, 1.5, 0});
  canvas.glow({-1, 11}, 6, kFlameHeart);
}

void drawStandard(Canvas& canvas, Point foot, char32_t character, Colour cloth, Colour writing) {
  const Placed placed = standing(canvas, foot, 8);
  inkedLine(canvas, "M0 0 L0 -106 M-3 -98 L35 -98", kWood, 2.8, 0.8);
  canvas.solid("M0 -116 L3.5 -107 L0 -103 L-3.5 -107 Z", kGold, {0.8, 0, 0});
  // The cloth starts at x = 4, clear of the pole, and ends in a ragged hem. The character goes on
  // afterwards, near its middle.
  canvas.solid("M4 -96 L33 -96 Q32 -72 37 -46 L28 -52 L22 -43 L15 -52 L7 -45 Q3 -72 4 -96 Z", cloth, {1, 3, 1.5});
  canvas.fill(written(character, {19, -75}, 22, 1.35), writing);
}

}  // namespace varnel::art
