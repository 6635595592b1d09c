/*
 * Paints a hat in two passes that both switch on look.head.hat: paintHatBack lays down what lies
 * behind the head, paintHat what covers it. A hat with a part in each pass, such as the hood,
 * needs both to look whole. The helpers hand shapes in head units to the brush, which wraps them
 * round the skull. Later shapes cover earlier ones, so the order of calls is the order of layers,
 * and several shapes change or drop out when brush.fromBehind is set.
 */
#include "art/figures/head/hats.h"

namespace varnel::art {
namespace {

constexpr Colour kFur = rgb(0xcbb79a);

Path browBand() { return Path("M0,-23 Q16,-23 28,-17 L28,-9 Q16,-15 0,-15").symmetrical(); }

// Follows the same outer curve as the outline in paintHood, so the two have to change together or
// the back would no longer match the front.
Path hoodShape() { return Path("M0,-49 Q22,-42 31,-20 Q38,4 35,24 Q30,40 0,46").symmetrical(); }

// The knot sits on the side the face turns away from: a turn of 3 puts it at x = -26, a turn of -3
// at x = 26. Seen from behind it moves to the middle, and only the lean of the ribbons follows the
// turn.
void paintRibbons(const HeadBrush& brush, Colour colour) {
  const double side = brush.turn < 0 ? -1 : 1;
  const Point knot = brush.fromBehind ? Point{0, -17} : Point{-26 * side, -12};
  // Scaled before it is moved, since the knot already has its side worked in and would otherwise
  // be flipped back.
  brush.solid(leaf({}, {-12, 0}, {-22, 14}, 8).scaled(side, 1).moved(knot), colour);
  brush.solid(leaf({}, {-10, 12}, {-10, 30}, 8).scaled(side, 1).moved(knot), colour);
}

void paintNeckGuard(const HeadBrush& brush, const Look& look) {
  const Colour colour = darker(look.dress.cloth, brush.fromBehind ? 0 : 0.2);
  brush.solid(Path("M0,-13 L29,-11 Q32,8 37,22 Q20,31 0,30").symmetrical(), colour);
  brush.stroke("M-35,19 Q0,33 35,19", look.dress.trim, 2.5);
  brush.detail(bothSides("M20,2 L31,0 M20,11 L33,9"), darker(colour, 0.5), 0.8);
}

void paintHelmet(const HeadBrush& brush, const Look& look) {
  const Colour metal = look.head.hatColour;
  brush.solid(Path("M0,-41 C18,-40 30,-28 29,-10 Q14,-16 0,-14").symmetrical(), metal);
  brush.detail(bothSides("M3,-40 Q13,-32 14,-19 M8,-39 Q22,-31 23,-17"), darker(metal, 0.45), 0.8);
  brush.fill(leaf({-10, -35}, {-19, -31}, {-21, -21}, 3.5), lighter(metal, 0.65));
  brush.solid(Path("M0,-21 Q16,-22 30,-15 L30,-8 Q16,-15 5,-14 L0,-11").symmetrical(), lighter(metal, 0.15));
  // The rivets sink with the square of x to follow the brim: y is about -17.9 at 8, -16.4 at 16
  // and -13.8 at 24. As x is a double, the division keeps its fraction.
  for (const double x : {8, 16, 24}) brush.detail(bothSides(circle({x, -18.4 + x * x / 125}, 0.5)), kInk, 0.9);
}

void paintTassel(const HeadBrush& brush, const Look& look) {
  const Colour colour = look.side == Side::Enemy ? look.dress.cloth : kVermilion;
  brush.solid(Path("M0,-57 L3,-46 L0,-40").symmetrical(), kSteel);
  brush.hair(Path("M0,-49 Q11,-49 15,-35 L8,-38 L5,-33 L0,-37").symmetrical(), colour, {0, -56});
}

void paintHelmWings(const HeadBrush& brush, const Look& look, const Path& wing, Colour colour) {
  brush.pair(wing, colour);
  if (brush.fromBehind) return;
  brush.solid(Path("M0,-36 L4,-29 L9,-29 L7,-20 L0,-13").symmetrical(), colour);
  brush.solid(circle({0, -23}, 3), look.dress.cloth);
}

void paintStrawHat(const HeadBrush& brush, Colour straw) {
  brush.solid(Path("M0,-50 Q20,-32 47,-17 Q24,-12 0,-15").symmetrical(), straw);
  // The straws fan out from near the peak: the one that ends at x = 39 starts at 39 / 12 = 3.25.
  for (const double x : {4, 13, 22, 31, 39}) {
    brush.detail(bothSides(line({x / 12, -47}, {x, -15.5})), darker(straw, 0.35), 0.6);
  }
  brush.stroke("M-19,-34 Q0,-29 19,-34", kVermilion, 3);
  brush.detail("M-35,-23 Q0,-18 35,-23", darker(straw, 0.4), 0.8);
}

void paintKerchief(const HeadBrush& brush, Colour cloth) {
  brush.solid(ellipse({0, -42}, 11, 9), cloth);
  brush.solid(Path("M0,-39 C18,-39 30,-28 28,-11 L0,-18").symmetrical(), cloth);
  brush.detail(bothSides("M3,-38 Q12,-33 14,-24 M8,-38 Q20,-32 23,-22"), darker(cloth, 0.45), 0.8);
  brush.solid(browBand(), lighter(cloth, 0.2));
}

void paintScholarCap(const HeadBrush& brush, const Look& look) {
  brush.solid(Path("M0,-57 L17,-53 Q19,-34 27,-16 L0,-20").symmetrical(), lighter(look.head.hatColour, 0.1));
  brush.detail(bothSides("M5,-55 L6,-24 M11,-54 L15,-23"), withAlpha(kGold, 0.7), 0.7);
  brush.solid(browBand().moved({0, -2}), look.dress.cloth);
  if (!brush.fromBehind) brush.solid(roundedRectangle(-4.5, -27, 9, 10, 2), lighter(kJade, 0.4));
}

void paintWingedCap(const HeadBrush& brush, const Look& look) {
  const Colour silk = lighter(look.head.hatColour, 0.08);
  // Painted first, so that the crown covers the inner ends of the wings.
  brush.pair(leaf({16, -30}, {36, -38}, {50, -24}, 9), silk);
  brush.solid(roundedRectangle(-16, -53, 32, 30, 10), silk);
  brush.solid(Path("M0,-38 C18,-38 28,-30 28,-13 Q14,-21 0,-19").symmetrical(), silk);
  brush.stroke("M-26,-17 Q0,-28 26,-17", look.dress.trim, 1.8);
  if (!brush.fromBehind) brush.solid(polygon({{0, -35}, {4, -29}, {0, -23}, {-4, -29}}), lighter(look.dress.cloth));
}

void paintFurCap(const HeadBrush& brush, Colour cloth) {
  brush.solid(Path("M0,-54 Q8,-42 20,-35 Q27,-28 27,-18 L0,-18").symmetrical(), cloth);
  brush.pair(tufted({28, 0}, 5, 16, 9), kFur);
  // Comes last to hide the lower edge of the cloth at y = -18 and the tops of the ear flaps. Its
  // tufts aside, it spans -28.5 to -13.5.
  brush.solid(tufted({0, -21}, 28, 7.5, 22), kFur);
}

void paintHood(const HeadBrush& brush, const Look& look) {
  const Colour cloth = look.head.hatColour;
  // From behind, paintHatBack has already laid the hood in its full colour, so only the seam and
  // the trim are added.
  if (brush.fromBehind) return brush.stroke("M0,-44 L0,42 M-30,27 Q0,50 30,27", look.dress.trim, 2.5);
  const Path opening = "M0,42 Q22,34 24,10 Q24,-10 0,-14";
  // Runs down the outer edge and back up the opening, which makes a ring once mirrored and leaves
  // the face uncovered.
  const Path half = "M0,-49 Q22,-42 31,-20 Q38,4 35,24 Q30,40 0,46 L0,42 Q22,34 24,10 Q24,-10 0,-14";
  brush.solid(half.symmetrical(), cloth);
  // Enlarged a little, so that the trim lies on the cloth just outside the opening: 24 becomes
  // 25.9.
  brush.stroke(bothSides(opening.scaled(1.08, 1.06)), look.dress.trim, 2);
  brush.stroke(circle({0, -28}, 4), look.dress.trim, 1.8);
  brush.detail(bothSides("M9,-40 Q24,-28 30,-4"), darker(cloth, 0.45), 0.8);
}

void paintBlossom(const HeadBrush& brush, Colour heart) {
  constexpr Point kCentre{-22, -26};
  brush.solid(leaf(kCentre, {-34, -24}, {-38, -12}, 7), kJade);
  // Five petals, 72 degrees apart. Their centres lie about 6.1 from each other and their radius is
  // 4, so neighbours overlap; the heart then covers the gap in the middle.
  for (int degrees = 0; degrees < 360; degrees += 72) {
    const Path petal = circle(kCentre + polar(5.2, degrees), 4);
    brush.fill(petal, kWhite);
    brush.detail(petal, mix(heart, kWhite, 0.4), 0.6);
  }
  brush.fill(circle(kCentre, 2.8), heart);
}

void paintFeather(const HeadBrush& brush, Colour tip) {
  brush.solid(leaf({22, -22}, {32, -36}, {32, -54}, 9), kWhite);
  brush.fill(leaf({30.5, -40}, {32, -46}, {32, -54}, 4.5), tip);
  brush.solid(circle({23, -23}, 3.5), kGold);
}

}  // namespace

void paintHatBack(const HeadBrush& brush, const Look& look) {
  const Colour colour = look.head.hatColour;
  switch (look.head.hat) {
    case Hat::Headband:
    case Hat::Kerchief: return paintRibbons(brush, colour);
    case Hat::ScholarCap: return paintRibbons(brush, look.dress.cloth);
    // Seen from the front this is the dark inside of the hood, from behind its outer cloth.
    case Hat::Hood: return brush.solid(hoodShape(), darker(colour, brush.fromBehind ? 0 : 0.6));
    case Hat::StrawHat:
      if (!brush.fromBehind) brush.solid(ellipse({0, -15}, 46, 10), darker(colour, 0.45));
      return;
    case Hat::Helmet:
    case Hat::CrestedHelm:
    case Hat::PlumedHelm: return paintNeckGuard(brush, look);
    default: return;
  }
}

void paintHat(const HeadBrush& brush, const Look& look) {
  const Colour colour = look.head.hatColour;
  switch (look.head.hat) {
    case Hat::None: return;
    case Hat::Headband:
      brush.solid(browBand().moved({0, -2}), colour);
      if (!brush.fromBehind) brush.solid(roundedRectangle(-5, -25, 10, 8, 2), kGold);
      return;
    case Hat::Feather: return paintFeather(brush, colour);
    case Hat::Blossom: return paintBlossom(brush, colour);
    case Hat::Kerchief: return paintKerchief(brush, colour);
    case Hat::StrawHat: return paintStrawHat(brush, colour);
    case Hat::ScholarCap: return paintScholarCap(brush, look);
    case Hat::WingedCap: return paintWingedCap(brush, look);
    case Hat::FurCap: return paintFurCap(brush, colour);
    case Hat::Hood: return paintHood(brush, look);
    case Hat::Helmet: paintHelmet(brush, look); return paintTassel(brush, look);
    case Hat::CrestedHelm:
      paintHelmet(brush, look);
      paintTassel(brush, look);
      return paintHelmWings(brush, look, "M26,-4 Q24,-22 40,-34 L37,-24 L42,-24 L36,-15 L39,-13 Q34,-4 26,-4 Z",
                            lighter(colour));
    case Hat::PlumedHelm:
      // The plume goes under the helmet, which hides its root.
      brush.hair("M-5,-38 Q-10,-55 10,-53 Q30,-52 36,-34 L28,-40 L28,-30 Q20,-44 6,-38 Z", kWhite, {0, -36});
      paintHelmet(brush, look);
      return paintHelmWings(brush, look, "M22,-14 Q44,-18 38,-50 Q35,-28 19,-25 Z", look.dress.trim);
  }
}

}  // namespace varnel::art
