/*
 * Draws trees, bushes, reeds, hills and crags, each standing on a given foot point. Shapes are
 * mostly laid out in shares of their height or width with y negative upwards, then scaled and
 * moved into place. Trees, willows and bushes build their leaves from the same scalloped masses,
 * lit from the upper left. The caller's random source shapes each plant, so the order of draws
 * matters: an extra one changes everything drawn after it.
 */
#include "art/scenery/nature.h"

#include "art/motifs/brush.h"
#include "art/motifs/motifs.h"
#include "art/scenery/texture.h"

namespace varnel::art {
namespace {

constexpr Colour kBark = rgb(0x6a4a30);
constexpr Colour kNeedles = rgb(0x3c6e54);
constexpr Colour kCragStone = rgb(0x948c80);
constexpr Colour kMoss = rgb(0x6c8c50);

/// Where a tree's masses of leaves hang, back to front, and their size, both in shares of its height.
struct Crown {
  // Also a share of the height: a great tree of 160 gets masses 19.2 pixels in radius.
  double radius;
  std::vector<Point> boughs;
};

// Below this height four large masses make the crown; from it upwards, twelve small ones.
constexpr double kTallTree = 60;
const Crown kSmallCrown{0.2, {{0, -0.8}, {0.2, -0.62}, {-0.22, -0.6}, {0.02, -0.5}}};
const Crown kGreatCrown{0.12,
                        {{0.08, -0.87},
                         {-0.1, -0.85},
                         {0.23, -0.74},
                         {-0.25, -0.71},
                         {0.33, -0.56},
                         {-0.34, -0.53},
                         {0.02, -0.72},
                         {0.16, -0.59},
                         {-0.14, -0.6},
                         {0.2, -0.44},
                         {-0.19, -0.43},
                         {0.01, -0.5}}};

/// A round mass of leaves with a scalloped edge.
Path leafyOutline(Point centre, double radius, Random& random) {
  // Larger masses get more lobes, not just bigger ones: a radius of 19.2 gives 14 lobes of about
  // 26 degrees.
  const int lobes = 7 + static_cast<int>(radius / 2.5);
  const double step = 360.0 / lobes;
  const double start = random.between(0, step);
  const auto rim = [&](double reach, double lobe) {
    const Point spoke = polar(reach, start + lobe * step);
    // Flattens the mass a little, so it is wider than it is tall.
    return centre + Point{spoke.x, spoke.y * 0.82};
  };
  Path outline;
  outline.moveTo(rim(radius, 0));
  for (int lobe = 1; lobe <= lobes; ++lobe) {
    // The curve is pulled outwards midway between two points of the rim, which makes one scallop.
    // The last lobe ends a full turn on, back at the starting point.
    outline.bendTo(rim(radius + random.between(2.5, 4.5) + radius * 0.1, lobe - 0.5), rim(radius, lobe));
  }
  return outline.close();
}

void drawFoliage(Canvas& canvas, Point centre, double radius, Colour leaves, Random& random) {
  const Path outline = leafyOutline(centre, radius, random);
  // The outline is stroked before the fill, so the fill hides its inner half and a thin dark rim
  // remains.
  canvas.stroke(outline, mix(kInk, leaves, 0.2), 1.7);
  canvas.fill(outline, darker(leaves, 0.28));
  const auto inside = canvas.scope();
  canvas.clip(outline);
  // Two smaller masses shifted up and left leave the dark base showing at the lower right as
  // shade.
  canvas.fill(leafyOutline(centre - Point{0.16, 0.24} * radius, radius * 0.85, random), leaves);
  canvas.fill(leafyOutline(centre - Point{0.3, 0.42} * radius, radius * 0.42, random), lighter(leaves, 0.22));
  // The number of flecks follows the area: radius 19.2 gives 23. Those falling outside the
  // scallops are cut by the clip.
  for (int left = static_cast<int>(radius * radius / 16); left > 0; --left) {
    const Point at = random.within({-1, -0.8}, {1, 0.8});
    // Flecks run from lighter at the upper left to darker at the lower right, by up to about half
    // a tone.
    canvas.fill(ellipse(centre + at * radius, 1.9, 1.1), toned(leaves, -0.3 * (at.x + at.y) + 0.05));
  }
}

void drawTrunk(Canvas& canvas, Point foot, double height, double lean) {
  // The spine is one unit tall with its foot at the origin, so it must be scaled and turned before
  // it is moved; the lean then pivots on the foot.
  const Path spine = Path("M0 0 C0.04 -0.3 -0.08 -0.5 0 -1").scaled(height, height).turned(lean).moved(foot);
  const double girth = 1.5 + height * 0.12;
  // The widths taper from 1.4 girths at the foot to 0.6 at the top.
  const Path trunk = brushStroke(spine, {girth * 1.4, girth, girth * 0.85, girth * 0.6});
  canvas.stroke(trunk, kInk, 1.6);
  canvas.fill(trunk, kBark);
  canvas.stroke(spine.moved({-girth * 0.2, 0}), lighter(kBark, 0.2), girth * 0.25);
}

}  // namespace

void drawTree(Canvas& canvas, Point foot, double height, Colour leaves, Random& random) {
  // Shadow, trunk, then crown: the leaves have to cover the top of the trunk.
  castShadow(canvas, foot + Point{height * 0.1, 0}, height * 0.38, height * 0.12);
  drawTrunk(canvas, foot, height * 0.55, random.between(-6, 6));
  const Crown& crown = height < kTallTree ? kSmallCrown : kGreatCrown;
  for (const Point bough : crown.boughs) {
    // Shifts each mass by up to 3 percent of the height, so two trees of one size differ.
    const Point centre = foot + (bough + random.within({-0.03, -0.03}, {0.03, 0.03})) * height;
    // Boughs up and to the left are lighter: the one at (-0.1, -0.85) gains 0.09, the one at
    // (0.33, -0.56) loses about 0.13, before the random part.
    const double sunlight = random.between(-0.05, 0.05) - 0.3 * (bough.x + bough.y + 0.65);
    drawFoliage(canvas, centre, height * crown.radius, toned(leaves, sunlight), random);
  }
}

void drawPine(Canvas& canvas, Point foot, double height, Random& random) {
  castShadow(canvas, foot + Point{height * 0.1, 0}, height * 0.3, height * 0.09);
  drawTrunk(canvas, foot, height * 0.3, 0);
  const Colour needles = toned(kNeedles, random.between(-0.08, 0.1));
  // One tier of boughs in unit size, its tip at y = -1 and its ragged hem near 0.
  const Path skirt =
      "M0 -1 Q0.35 -0.35 1 -0.08 Q0.75 0.04 0.56 -0.05 Q0.42 0.14 0.2 0.02 Q0 0.18 -0.2 0.02 Q-0.42 0.14 -0.56 -0.05 "
      "Q-0.75 0.04 -1 -0.08 Q-0.35 -0.35 0 -1 Z";
  // Tiers go from the bottom up, narrower each time, so a higher one overlaps the one below. The
  // last starts at 0.705 of the height and is 0.3 tall, which brings the tip to about the full
  // height.
  for (double tier = 0; tier < 4; ++tier) {
    const Path boughs = skirt.scaled(height * (0.34 - tier * 0.06), height * (0.42 - tier * 0.04));
    canvas.solid(boughs.moved(foot - Point{0, height * (0.18 + tier * 0.175)}), lighter(needles, tier * 0.03),
                 {0.8, height * 0.06, height * 0.025});
  }
}

void drawWillow(Canvas& canvas, Point foot, double height, Random& random) {
  const Colour leaves = rgb(0x94b058);
  castShadow(canvas, foot + Point{height * 0.06, 0}, height * 0.4, height * 0.11);
  drawTrunk(canvas, foot, height * 0.72, 5);
  // These darker masses are the inside of the crown, seen between the withies drawn over them.
  for (const Point bough : {Point{0.18, -0.76}, Point{-0.16, -0.76}, Point{0.02, -0.85}}) {
    drawFoliage(canvas, foot + bough * height, height * 0.15, darker(leaves, 0.15), random);
  }
  constexpr int kWithies = 110;
  for (double i = 0; i < kWithies; ++i) {
    const Point root = random.within({-0.2, -0.97}, {0.24, -0.76});
    // Withies rooted further out hang lower: a root 0.2 from the middle adds 0.22 of the height to
    // the fall.
    const Point tip{root.x * random.between(1.5, 2.1), root.y + random.between(0.2, 0.4) + std::abs(root.x) * 1.1};
    // The control point is level with the root and above the tip, so the withy arches out first
    // and then drops.
    const Path withy = Path().moveTo(root).bendTo({tip.x, root.y}, tip).scaled(height, height).moved(foot);
    canvas.stroke(withy.moved({0.8, 0.5}), withAlpha(darker(leaves, 0.65), 0.7), 2.2);
    // The tone rises from -0.2 to 0.2 over the loop, so later withies stand out before earlier
    // ones. The counter is a double to keep this division from truncating.
    canvas.fill(brushStroke(withy, {1, 2.6, 2.8, 0.8}), toned(leaves, 0.4 * i / kWithies - 0.2 - root.x * 0.6));
  }
}

void drawBush(Canvas& canvas, Point foot, double radius, Colour leaves, Random& random) {
  castShadow(canvas, foot + Point{radius * 0.3, 0}, radius * 1.6, radius * 0.45);
  // The top mass comes first and the two lower ones overlap it.
  for (const Point part : {Point{0, -0.9}, Point{0.65, -0.45}, Point{-0.6, -0.4}}) {
    drawFoliage(canvas, foot + part * radius, radius * 0.7, leaves, random);
  }
}

void drawReeds(Canvas& canvas, Point foot, double height, Random& random, Colour stalk, Colour plume) {
  // Everything below is laid out for a clump 24 units tall and enlarged to the height asked for.
  const Placed placed(canvas, foot, height / 24);
  // A tall clump keeps fine lines, and shows more of them.
  const double fine = std::sqrt(24 / height);
  for (int i = 0; i < 7; ++i) {
    const Point tip = random.within({-9, -15}, {10, -7});
    canvas.fill(leaf({tip.x * 0.25, 0}, {tip.x * 0.35, tip.y}, tip, 1.5 * fine),
                toned(stalk, random.between(-0.3, 0.25)));
  }
  for (const double x : {-2.5, 0.0, 2.5}) {
    const Point top{x * 1.6 + random.between(0, 2.5), -random.between(13, 19)};
    canvas.stroke(Path().moveTo({x * 0.6, 0}).bendTo({x * 0.7, top.y * 0.6}, top), darker(stalk), 0.8 * fine);
    // A clump 24 tall gets 4 strands to a plume, one 96 tall gets 14.
    for (int left = 1 + static_cast<int>(height / 7); left > 0; --left) {
      const Point root = top + Point{0, random.between(-1, 1.5)};
      const Point tip = root + random.within({2, -6.5}, {6.5, -2});
      // Squaring the factor cancels the scale, so the strands keep a width of 1.7 at any height.
      canvas.fill(leaf(root, {root.x + 0.5, tip.y}, tip, 1.7 * fine * fine),
                  mix(plume, stalk, random.between(0, 0.25)));
    }
  }
}

void drawHill(Canvas& canvas, Point foot, double width, Random& random) {
  const Placed placed(canvas, foot);
  const Colour turf = toned(rgb(0xa8a45c), random.between(-0.06, 0.06));
  const double half = width / 2;
  // The summit is set a little off centre and rises to about half the width.
  const Point top{random.between(-0.2, 0.1) * half, -width * random.between(0.46, 0.56)};
  Path skyline;
  skyline.moveTo({-half, 0}).curveTo({-half * 0.65, top.y * 0.3}, top - Point{half * 0.45, 0}, top);
  skyline.curveTo(top + Point{half * 0.5, 0}, {half * 0.65, top.y * 0.3}, {half, 0});
  const Path mound = Path(skyline).bendTo({0, width * 0.2}, {-half, 0}).close();
  // The turf fades to nothing just below the foot, so the hill melts into the ground without a
  // lower edge.
  canvas.fillLinear(mound, top, {top.x, 5}, {{0, lighter(turf, 0.35)}, {0.75, turf}, {1, withAlpha(turf, 0)}});
  {
    const auto inside = canvas.scope();
    canvas.clip(mound);
    const Path lee = Path()
                         .moveTo(top)
                         .curveTo({half * 0.5, top.y * 0.6}, {0, top.y * 0.3}, {half * 0.15, 6})
                         .lineTo({half, 6})
                         .lineTo({half, top.y})
                         .close();
    canvas.fillLinear(lee, top, {top.x, 5}, {{0.6, darker(turf, 0.32)}, {1, withAlpha(darker(turf), 0)}});
    // The height of the top is negative, so scaling by it turns the positive y of this path
    // upwards: 0.7 lies seven tenths of the way up.
    canvas.stroke(Path("M-0.3 0.7 Q-0.4 0.5 -0.55 0.35 M-0.1 0.5 Q-0.15 0.3 -0.3 0.15").scaled(half, top.y),
                  darker(turf, 0.3));
  }
  // The ink follows the open skyline, not the closed mound, which would draw a line along the
  // ground.
  canvas.stroke(skyline, withAlpha(kInk, 0.75));
}

void drawCrag(Canvas& canvas, Point foot, double width, double height, Random& random) {
  const Placed placed(canvas, foot);
  // Moves a corner by up to 6 percent of the width and 7 percent of the height, then scales it, so
  // crags differ but keep their general build.
  const auto near = [&](double x, double y) {
    const Point shift = random.within({-0.06, -0.07}, {0.06, 0.07});
    return Point{(x + shift.x) * width, (y + shift.y) * height};
  };
  const Colour stone = toned(kCragStone, random.between(-0.14, 0.1));
  // The order of the corners matters, for later steps pick them by number: 4 is the summit, 9 the
  // low point of the foot, and 2, 4 and 6 are the ledges. A corner added in between would shift
  // these.
  const std::vector<Point> edge{near(-0.5, -0.04), near(-0.42, -0.4), near(-0.3, -0.5), near(-0.22, -0.86),
                                near(0.02, -1),    near(0.22, -0.84), near(0.3, -0.56), near(0.42, -0.42),
                                near(0.5, -0.04),  near(0.08, 0.05)};
  const Path outline = polygon(edge);
  canvas.fill(outline, lighter(stone, 0.15));
  {
    const auto inside = canvas.scope();
    canvas.clip(outline);
    // The shaded face runs from summit to foot and then far out to the right, where the clip trims
    // it to the rock.
    canvas.fill(polygon({edge[4], near(0.1, -0.66), near(0, -0.4), edge[9], {width, 0}, {width, -height}}),
                darker(stone, 0.36));
    canvas.fill(polygon({edge[2], near(-0.16, -0.3), near(-0.2, 0.1), near(-0.32, 0.1)}), darker(stone, 0.12));
    for (int i = 0; i < 7; ++i) {
      const Point crack = random.within({-0.3 * width, -0.8 * height}, {0.36 * width, -0.2 * height});
      canvas.stroke(polyline({crack, crack + Point{crack.x * 0.12, 5}, crack + Point{crack.x * 0.1 + 1, 11}}),
                    withAlpha(kInk, 0.35), 0.8);
    }
    // The tone falls from 0.14 on the left ledge to -0.18 on the right, in keeping with the light.
    for (const int ledge : {2, 4, 6}) {
      if (random.chance(0.7))
        canvas.fill(leafyOutline(edge[ledge], width * 0.12, random), toned(kMoss, 0.3 - ledge * 0.08));
    }
    canvas.fillLinear(outline, {0, -height * 0.4}, {},
                      {{0, withAlpha(kIndigo, 0)}, {1, withAlpha(darker(kIndigo), 0.35)}});
  }
  // Drawn after the clip has ended, so the line keeps its full width and covers the rough edges of
  // the fills.
  canvas.stroke(outline, withAlpha(kInk, 0.9), 1.1);
}

}  // namespace varnel::art
