/*
 * Paints hair, beards and moustaches in head units, with y growing downwards and the middle of the
 * face at x = 0. The work is split into layers so that the caller can put other things between
 * them: back hair behind or over the skull, the mouth between beard and moustache. A style may
 * therefore have a part in more than one function, and both parts must be changed together.
 */
#include "art/figures/head/hair.h"

namespace varnel::art {
namespace {

// Passed to the brush as the place the hair grows from. Knots, buns and tails give their own point
// instead.
constexpr Point kCrown{0, -38};
constexpr Point kBeardRoot{0, 6};

void paintKnot(const HeadBrush& brush, const Head& head) {
  brush.hair(ellipse({0, -43}, 10, 9), head.hairColour, {0, -28});
  // The band spans y -40 to -34 and is painted second, so it wraps the foot of the knot.
  brush.solid(roundedRectangle(-9, -40, 18, 6, 2), head.hatColour);
}

/// A tail swings out on the side that the face has turned from.
void paintTail(const HeadBrush& brush, const Head& head, const Path& tail) {
  // Tails are drawn on the left. A negative turn mirrors the shape, its root and its band
  // together, and a turn of 0 leaves the tail on the left.
  const double side = brush.turn < 0 ? -1 : 1;
  brush.hair(tail.scaled(side, 1), head.hairColour, {-14 * side, -36});
  brush.solid(ellipse({-15 * side, -36}, 7, 5), head.hatColour);
}

// Gives the outline of the hair seen from the front, including the fringe, whose lower edge leaves
// the face open. Most styles are half outlines that begin and end on x = 0 and are mirrored; the
// tousled and ponytail ones are drawn whole because their fringes are uneven.
Path hairline(Hair hair) {
  switch (hair) {
    case Hair::Tousled:
      return "M-24,10 L-28,0 L-33,1 L-29,-10 L-35,-13 Q-29,-20 -28,-26 L-32,-30 Q-20,-40 -4,-39 Q12,-42 24,-32 "
             "L32,-31 L28,-24 Q31,-16 35,-12 L29,-10 L31,0 L27,-1 L24,10 Q22,-4 19,-13 L15,-8 Q12,-16 8,-21 "
             "Q6,-12 -1,-6 Q0,-14 -3,-20 Q-7,-12 -14,-8 L-14,-16 Q-22,-8 -24,10 Z";
    case Hair::Ponytail:
      return "M-22,22 Q-32,4 -29,-14 C-27,-45 27,-45 29,-14 Q31,4 22,22 Q25,2 19,-10 Q13,-14 10,-23 "
             "Q8,-13 0,-7 L1,-15 Q-5,-8 -13,-6 L-11,-13 Q-16,-8 -21,-6 Q-24,6 -22,22 Z";
    case Hair::Long:
      return Path("M0,-38 C18,-40 30,-28 29,-8 Q28,14 30,30 Q30,46 22,56 Q24,36 21,22 C26,0 16,-12 8,-16 Q2,-20 0,-25")
          .symmetrical();
    case Hair::Bun: return Path("M0,-37 C20,-39 34,-26 32,-8 Q31,2 25,6 C24,-8 12,-12 5,-19 L0,-24").symmetrical();
    case Hair::Tufts:
      return Path("M0,-37 C18,-37 30,-26 28,-6 L25,4 Q23,-10 18,-20 Q12,-23 10,-20 L9,-12 L5,-14 L3,-10 L0,-12")
          .symmetrical();
    // Swept hair and the topknot share this outline; the knot itself comes from paintBackHair.
    default: return Path("M0,-37 C18,-37 29,-26 27,-6 L24,9 Q22,0 21,-8 Q18,-13 18,-20 Q8,-25 0,-21").symmetrical();
  }
}

}  // namespace

void paintBackHair(const HeadBrush& brush, const Head& head) {
  switch (head.hair) {
    case Hair::Topknot: return paintKnot(brush, head);
    case Hair::Tousled:
      return paintTail(brush, head, "M-8,-36 Q-12,-54 -30,-50 L-26,-46 Q-40,-44 -43,-30 L-36,-34 L-36,-22 L-22,-32 Z");
    case Hair::Ponytail:
      return paintTail(brush, head,
                       "M-8,-36 C-14,-58 -46,-52 -46,-22 Q-45,0 -51,12 Q-44,11 -41,5 Q-41,20 -35,30 "
                       "Q-26,10 -29,-10 Q-30,-28 -20,-30 Z");
    case Hair::Long:
      // Under a hood nothing of the long back hair is painted, though paintHair still draws the
      // strands beside the face.
      if (head.hat == Hat::Hood) return;
      if (brush.fromBehind) {
        // From behind the hair is one tied fall down to y 66. From the front it has to be wide
        // instead, reaching 31 to each side, to show past the face.
        brush.hair(leaf({0, 6}, {0, 34}, {4, 66}, 22), head.hairColour, kCrown);
        brush.solid(roundedRectangle(-10, 20, 20, 8, 3), head.hatColour);
      } else {
        brush.hair(Path("M0,-36 C30,-36 30,-4 31,16 Q36,44 24,56 Q12,62 0,60").symmetrical(), head.hairColour, kCrown);
      }
      return brush.hair(ellipse({0, -39}, 15, 8), head.hairColour, {0, -26});
    case Hair::Bun:
      // The pin goes first, so the bun covers its middle and only the ends stick out. The bead is
      // added last, on the left end.
      brush.solid(capsule({-30, -46}, 2.6, {26, -36}, 1.2), head.hatColour);
      brush.hair(ellipse({0, -41}, 18, 11), head.hairColour, {0, -26});
      return brush.solid(circle({-30, -46}, 4), kJade);
    case Hair::Tufts:
      for (const double side : {-1, 1}) {
        brush.hair(circle({25 * side, -34}, 11), head.hairColour, {14 * side, -22});
        brush.solid(leaf({29 * side, -25}, {38 * side, -20}, {38 * side, -6}, 6), head.hatColour);
      }
      return;
    default: return;
  }
}

void paintHair(const HeadBrush& brush, const Head& head) {
  if (head.hair == Hair::Bald) return;
  if (brush.fromBehind) {
    // All styles share this back view; what tells them apart from behind is paintBackHair.
    const Path nape = Path("M0,-38 C20,-38 30,-24 29,-4 Q28,14 18,22 L12,21 L7,26 L0,24").symmetrical();
    return brush.hair(nape, head.hairColour, kCrown);
  }
  brush.hair(hairline(head.hair), head.hairColour, kCrown);
}

void paintBeard(const HeadBrush& brush, const Head& head) {
  // Each half begins and ends on x = 0, so mirroring closes it into a single shape.
  const auto grow = [&](const Path& half) { brush.hair(half.symmetrical(), head.hairColour, kBeardRoot); };
  switch (head.beard) {
    case Beard::Goatee: return grow("M0,29 L3.5,29 Q5,36 0,45");
    case Beard::Drooping: return grow("M0,30 L3,30 Q4,42 0,56");
    case Beard::Pointed: return grow("M0,28 Q8,30 13,25 Q21,20 24,7 Q26,22 18,32 Q10,40 0,52");
    case Beard::Bushy:
      return grow(
          "M0,18 Q14,16 19,13 Q24,8 26,0 L32,10 L29,13 L36,21 L30,24 L33,34 L25,34 L24,44 L16,41 L11,50 "
          "L5,46 L0,52");
    case Beard::Flowing: return grow("M0,20 Q14,22 19,16 L24,7 Q27,24 20,38 L19,47 L14,45 Q10,58 0,66");
    // Stubble and a plain moustache have no beard shape and end here without painting.
    default: return;
  }
}

void paintMoustache(const HeadBrush& brush, const Head& head) {
  // Two separate halves, unlike the beard. The drooping one starts at x = 2, which leaves a gap of
  // 4 under the nose.
  const auto grow = [&](const Path& half) { brush.hair(bothSides(half), head.hairColour, kBeardRoot); };
  switch (head.beard) {
    case Beard::Moustache: return grow("M0,18 Q6,15 10,19 Q14,21 18,17 Q16,26 8,22 Q4,20 0,20 Z");
    case Beard::Drooping: return grow("M2,18.5 Q11,16 13,26 Q13,38 17,50 Q10,40 10.5,27 Q9,19 2,19.5 Z");
    case Beard::Pointed: return grow("M0,18 Q10,15 15,29 Q8,20 0,20.5 Z");
    case Beard::Bushy: return grow("M0,17 Q10,13 19,24 Q8,20 0,20.5 Z");
    case Beard::Flowing: return grow("M0,17 Q13,14 18,35 Q10,23 0,21 Z");
    default: return;
  }
}

}  // namespace varnel::art
