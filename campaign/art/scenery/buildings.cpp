/*
 * Draws buildings and defences as layers of paths, from the back to the front, so the order of
 * calls is what makes roofs hide wall tops and rails cross stakes. Houses, roofs, tents and decks
 * move the origin to their own base and build upwards into negative y; ramparts and palisades work
 * in the caller's coordinates. A house puts its front on a plinth and then hands over to the roof,
 * which anyone may also call alone. Small differences between stakes, planks and straw come from
 * noise by position, not from a random sequence.
 */
#include "art/scenery/buildings.h"

#include "art/motifs/motifs.h"
#include "art/scenery/ground.h"
#include "art/scenery/texture.h"

namespace varnel::art {
namespace {

constexpr Colour kDoorway = rgb(0x34241e);
constexpr Colour kMasonry = rgb(0x8c8a84);
constexpr Colour kGroundShadow = rgb(0x1c2428, 0.26);

void drawLattice(Canvas& canvas, Point corner, Point size, Colour timber) {
  const Path window = rectangle(corner.x, corner.y, size.x, size.y);
  canvas.fill(window, rgb(0xe8c880));
  // This counts panes, at least two, so a window has a cross bar each way. A width of 13.5 gives
  // three panes and two bars. Both directions use the same count, so one point on the diagonal
  // places both lines.
  const double bars = std::max(2.0, std::round(size.x / 4.5));
  for (double bar = 1; bar < bars; ++bar) {
    const Point at = corner + size * (bar / bars);
    canvas.stroke(
        line({at.x, corner.y}, {at.x, corner.y + size.y}).add(line({corner.x, at.y}, {corner.x + size.x, at.y})),
        darker(timber), 0.8);
  }
  canvas.stroke(window, darker(timber, 0.4), 1.3);
}

void drawFront(Canvas& canvas, const House& house) {
  const double left = -house.width / 2;
  const double height = house.wallHeight;
  // The bays share the width equally, so there must be at least one. With three the door takes
  // index 1, the middle; an even count puts it just right of the middle.
  const double bay = house.width / house.bays;
  const Path wall = rectangle(left, -height, house.width, height);
  canvas.fill(wall, kPlaster);
  canvas.fill(rectangle(left, -height * 0.2, house.width, height * 0.2), mix(kPlaster, kStone, 0.7));
  for (int i = 0; i < house.bays; ++i) {
    const double x = left + bay * i;
    if (i == house.bays / 2) {
      canvas.solid(rectangle(x + bay * 0.14, -height * 0.76, bay * 0.72, height * 0.76), kDoorway, {1, 0, 0});
      // The opening runs from 0.14 to 0.86 of the bay. Leaves 0.16 wide at 0.14 and 0.7 sit flush
      // with its sides and leave 0.4 dark between them.
      for (const double leaf : {0.14, 0.7}) {
        canvas.solid(rectangle(x + bay * leaf, -height * 0.76, bay * 0.16, height * 0.76), house.timber, {0.6, 0, 0});
      }
    } else {
      drawLattice(canvas, {x + bay * 0.24, -height * 0.68}, {bay * 0.52, height * 0.38}, house.timber);
    }
  }
  const double post = 1.4 + height * 0.07;
  // Posts stand on the bay borders, so there is one more of them than of bays.
  for (int i = 0; i <= house.bays; ++i) {
    canvas.solid(rectangle(left + bay * i - post / 2, -height, post, height), house.timber,
                 {0.7, post * 0.25, post * 0.15});
  }
  // The shade under the eave comes last so that it darkens the posts and windows as well as the
  // plaster.
  canvas.fillLinear(wall, {0, -height}, {0, -height * 0.55}, {{0, withAlpha(kInk, 0.65)}, {1, withAlpha(kInk, 0)}});
}

/// Lines that run down a roof, fanning out from the ridge to the eave.
void drawCourses(Canvas& canvas, double half, double height, Colour colour, bool thatched) {
  const double spacing = thatched ? 2 : 3.6 + height * 0.06;
  for (double x = -half; x <= half; x += spacing) {
    // The factor 0.66 at the top matches the ridge in drawRoof; if one changes alone, the courses
    // no longer fan out from the ridge's ends.
    const Path course = Path().moveTo({x * 0.66, -height}).bendTo({x * 0.74, -height * 0.35}, {x, 1});
    if (thatched) {
      canvas.stroke(course, toned(withAlpha(colour, 0.6), 0.4 * noise({x, half}, 1)), 1);
    } else {
      // The dark line, moved aside by 0.3 of the spacing, goes under the light one and gives each
      // course a shaded side.
      canvas.stroke(course.moved({spacing * 0.3, 0}), darker(colour, 0.45), spacing * 0.3);
      canvas.stroke(course, lighter(colour, 0.25), spacing * 0.26);
    }
  }
  for (double y = -height; y < 0; y += thatched ? height / 3 : spacing) {
    canvas.stroke(line({-half, y}, {half, y}), withAlpha(kInk, 0.16), thatched ? 2 : 1);
  }
}

}  // namespace

void drawRoof(Canvas& canvas, Point eave, double width, double height, Colour colour, bool thatched) {
  const Placed placed(canvas, eave);
  const double half = width / 2;
  const double ridge = half * 0.66;
  const double lift = thatched ? 2 : height * 0.2;
  const double beam = 1.2 + height * 0.055;
  // This control point bends the hips. For tiles it lies inside the straight line from ridge to
  // eave, so the roof sweeps inwards; for thatch it lies outside, so the roof bulges.
  const Point sag{half * (thatched ? 0.92 : 0.74), -height * (thatched ? 0.7 : 0.35)};
  const Path hip = Path().moveTo({ridge, -height}).bendTo(sag, {half, -lift});
  const Path edge = Path().moveTo({half, -lift}).bendTo({half * 0.9, 0}, {half * 0.6, 0}).lineTo({0, 0});
  // The outline starts from the right hip and goes on round the eave and up the left side as one
  // closed shape, which both the fill and the clip need. The hip itself stays apart to be inked
  // later.
  Path slope = hip;
  slope.bendTo({half * 0.9, 0}, {half * 0.6, 0}).lineTo({-half * 0.6, 0}).bendTo({-half * 0.9, 0}, {-half, -lift});
  slope.bendTo({-sag.x, sag.y}, {-ridge, -height}).close();
  canvas.fill(slope, colour);
  {
    // The clip has to end with this block, or the outline and ribs drawn afterwards would lose the
    // half that lies outside the slope.
    const auto inside = canvas.scope();
    canvas.clip(slope);
    drawCourses(canvas, half, height, colour, thatched);
    canvas.fillLinear(slope, {-half, -height}, {half, 0},
                      {{0, withAlpha(kWhite, 0.22)}, {0.5, withAlpha(colour, 0)}, {1, withAlpha(kInk, 0.3)}});
  }
  canvas.stroke(slope, kInk, 1.1);
  if (thatched) return inkedLine(canvas, line({-ridge, -height}, {ridge, -height}), darker(colour), beam * 1.3, 0.8);
  inkedLine(canvas, edge.mirrored().add(edge), lighter(colour, 0.35), beam * 0.6, 0.7);
  inkedLine(canvas, hip.mirrored().add(hip), lighter(colour, 0.1), beam * 0.8, 0.7);
  const Path crest = Path()
                         .moveTo({0, -height})
                         .lineTo({ridge - beam, -height})
                         .bendTo({ridge + beam, -height}, {ridge + beam * 1.4, -height - beam * 1.8});
  inkedLine(canvas, crest.mirrored().add(crest), lighter(colour, 0.25), beam, 0.8);
}

void drawHouse(Canvas& canvas, Point foot, const House& house) {
  const double half = house.width / 2;
  const double plinth = 1.5 + house.wallHeight * 0.08;
  const double cast = house.wallHeight * 0.4;
  // Raising the origin by the plinth puts the wall's base at y = 0 and the plinth's lower edge on
  // `foot`.
  const Placed placed(canvas, foot - Point{0, plinth});
  canvas.fill(polygon({{-half, plinth},
                       {-half + cast, plinth + cast * 0.4},
                       {half + cast, plinth + cast * 0.4},
                       {half + cast, -cast},
                       {half, -cast * 1.4}}),
              kGroundShadow);
  drawFront(canvas, house);
  canvas.solid(rectangle(-half - plinth, 0, house.width + 2 * plinth, plinth), lighter(kStone), {0.9, 1, 0.8});
  // The eave hangs a little below the wall's top and hides it. A house 34 wide with walls of 18
  // gets a roof of 34 + 13.5 = 47.5, so 6.75 juts out on each side.
  drawRoof(canvas, {0, -house.wallHeight * 0.92}, house.width + house.wallHeight * 0.75, house.roofHeight, house.roof,
           house.thatched);
}

void drawTent(Canvas& canvas, Point foot, double width, Colour trim) {
  const Placed placed(canvas, foot, width / 100);
  // The tent is drawn 100 wide and scaled, so the pen undoes that scaling: lines end up 0.8 +
  // width / 300 thick, about 0.95 for a tent of 44 and 1.37 for one of 172. The width must not be
  // zero.
  const double pen = 100 / width * (0.8 + width / 300);
  castShadow(canvas, {9, -3}, 56, 12);
  canvas.stroke("M-46 -36 L-58 0 M46 -36 L58 0", kInk, pen * 0.7);
  canvas.solid("M-43 -38 L-47 -6 Q0 8 47 -6 L43 -38 Z", kParchment, {pen, 9, 2});
  canvas.stroke("M-30 -32 L-32 -2 M30 -32 L32 -2", darker(kParchment, 0.3), pen * 0.8);
  canvas.solid("M-12 -32 L-16 0.5 L16 0.5 L12 -32 Z", kDoorway, {pen, 0, 0});
  const Path flap = "M0 -32 Q-4 -14 -14 -10 L-13 0.5 L-20 0 L-16 -32 Z";
  canvas.solid(flap.mirrored().add(flap), trim, {pen * 0.8, 0, 0});
  // Eight scallops rise towards the sides with the roof's curved edge. The roof is drawn after
  // them and hides their upper halves.
  for (double x = -42; x <= 42; x += 12) {
    canvas.solid(ellipse({x, -31 - x * x / 300}, 6.4, 6), toned(trim, -x / 250), {pen * 0.8, 0, 0});
  }
  canvas.solid("M0 -82 Q16 -54 50 -39 Q0 -24 -50 -39 Q-16 -54 0 -82 Z", lighter(kParchment, 0.4), {pen, 5, 2});
  canvas.fill("M0 -82 Q16 -54 50 -39 Q36 -35 22 -33 Q8 -52 0 -82 Z", withAlpha(kInk, 0.18));
  canvas.stroke("M0 -82 Q-8 -52 -22 -33 M0 -82 Q8 -52 22 -33 M0 -82 L0 -32", darker(kParchment, 0.35), pen * 0.8);
  canvas.solid("M0 -83 Q6 -72 14 -63 Q0 -58 -14 -63 Q-6 -72 0 -83 Z", trim, {pen * 0.8, 2, 1});
  canvas.solid(circle({0, -84}, 3.2), kGold, {pen * 0.8, 0, 0});
}

void drawRampart(Canvas& canvas, Point foot, double width, double height) {
  constexpr double kMerlonSpacing = 16;
  const double left = foot.x - width / 2;
  const double top = foot.y - height;
  const double walk = height * 0.5;
  canvas.fill(rectangle(left, foot.y, width, height * 0.25), kGroundShadow);
  pave(canvas, {left, top}, {left + width, foot.y}, 4 + height / 14, kMasonry);
  canvas.fillLinear(rectangle(left, top, width, height), {0, top}, {0, foot.y},
                    {{0, withAlpha(kInk, 0)}, {1, rgb(0x283420, 0.45)}});
  canvas.solid(rectangle(left, top - walk, width, walk), mix(kMasonry, kParchment, 0.55), {0, 0, 0});
  for (const double y : {top - walk, top, foot.y}) canvas.stroke(line({left, y}, {left + width, y}), kInk);
  // A stretch 48 wide has merlons at 3, 19 and 35. The gap of 6 also holds across the joint to the
  // next stretch, as 48 is a multiple of the spacing.
  for (double x = left + 3; x + 10 < left + width; x += kMerlonSpacing) {
    canvas.solid(rectangle(x, top - walk - 5, 10, 7), darker(kMasonry, 0.1), {0.8, 1.2, 1.2});
    canvas.solid(rectangle(x, top - 7, 10, 9), lighter(kMasonry, 0.12), {0.8, 1.2, 1.2});
  }
}

void drawPalisade(Canvas& canvas, Point from, Point to, double height) {
  const double radius = 1.6 + height * 0.05;
  const double count = std::round(length(to - from) / (radius * 2));
  canvas.stroke(line(from, to).moved({3, 1}), kGroundShadow, height * 0.3);
  // The count is of gaps, so one more stake is drawn: 42 at height 25 gives 7 gaps and 8 stakes.
  // The lower bound of one spares a run of no length a division by zero, and it gets a single
  // stake.
  for (double i = 0; i <= count; ++i) {
    const Point foot = mix(from, to, i / std::max(count, 1.0));
    const double top = -height * (1 + 0.1 * noise(foot, 1));
    const Path point = polygon({{-radius, top + radius * 2}, {0, top}, {radius, top + radius * 2}});
    const Path stake =
        polygon({{-radius, 0}, {-radius, top + radius * 2}, {0, top}, {radius, top + radius * 2}, {radius, 0}});
    canvas.solid(stake.moved(foot), toned(kEarth, 0.16 * noise(foot, 0.7) - 0.08), {0.8, radius * 0.5, 0.6});
    canvas.solid(point.moved(foot), kStraw, {0.6, 0, 0});
  }
  inkedLine(canvas, line(from, to).moved({0, -height * 0.35}), kWood, radius * 0.7, 0.6);
}

void drawDeck(Canvas& canvas, Point from, double length, double breadth) {
  constexpr double kPlank = 6;
  const Placed placed(canvas, from);
  const double half = breadth / 2;
  canvas.fill(rectangle(3, half, length - 2, 9), kGroundShadow);
  canvas.solid(rectangle(0, half - 1, length, 4), darker(kWood), {0.8, 0, 0});
  // A last plank may stick out past the end unless the length is a multiple of 6. A bridge of one
  // tile, 72 long, takes exactly 12.
  for (double x = 0; x < length; x += kPlank) {
    const double wear = noise(from + Point{x, 0}, 1);
    const Path plank = rectangle(x, -half + wear, kPlank, breadth);
    canvas.fill(plank, toned(rgb(0xb88c58), 0.14 * wear));
    canvas.stroke(plank, withAlpha(kInk, 0.6), 0.7);
  }
  // A length below 13 would round to no spans and divide by zero further down. At 72 there are 3
  // spans, so posts stand at 0, 22.7, 45.3 and 68.
  const double spans = std::round(length / 26);
  for (const double y : {-half, half}) {
    inkedLine(canvas, line({2, y - 5}, {length - 2, y - 5}), kWood, 1.8, 0.7);
    for (double i = 0; i <= spans; ++i) {
      const double x = (length - 4) * i / spans;
      // Posts on the near side are longer, so they show below the edge of the deck.
      canvas.solid(roundedRectangle(x, y - 9, 4.4, y > 0 ? 17 : 11, 1.5), kWood, {0.8, 1, 0.8});
    }
  }
}

}  // namespace varnel::art
