/*
 * Paints weapons and shields in the hand's own space and gives their natural lengths. Skeleton
 * takes those lengths from spanOf, shortens them to fit the frame, and the resulting span comes
 * back to paintWeapon. Heads are placed from the tip and blades are stretched to the span, so a
 * shortened weapon loses shaft or blade length but keeps its head. The bow has a painter of its
 * own and a fixed size.
 */
#include "art/figures/body/weapons.h"

#include "art/figures/body/view.h"

namespace varnel::art {
namespace {

constexpr Colour kShaft = rgb(0xa9743e);
constexpr Colour kBlade = rgb(0xe4edf2);
constexpr Colour kSpiritLight = rgb(0x8fe6f0);

/// Paints the parts of one weapon. The parts of its head are measured back from the tip.
struct Smith {
  Canvas& canvas;
  Span span;
  Finish finish;

  void part(const Path& path, Colour colour) const {
    // Weapon parts are thin, so they get a finer outline and half the shading of the finish passed
    // in: an outline of 0.65 becomes 0.52.
    canvas.solid(path, colour, {finish.outline * 0.8, finish.shade / 2, finish.light / 2});
  }
  // Head shapes have their tip at x = 0 and run into negative x. With 20 ahead, the point of a
  // spear lands on 20 and the back of its blade on 11.5.
  void headPart(const Path& path, Colour colour) const { part(path.moved({span.ahead, 0}), colour); }
  // The shaft must stop inside the head, which is painted afterwards and hides its end. A full
  // spear has its shaft end at 24, under a blade from 19.5 to 28.
  void shaft(double shortBy) const { part(capsule({-span.behind, 0}, 0.9, {span.ahead - shortBy, 0}, 0.9), kShaft); }

  void hilted(const Path& unitBlade) const {
    // The blade is drawn from 0 to 1 and stretched only lengthwise, so shortening leaves its width
    // alone. The grip and guard follow, to cover its root.
    part(unitBlade.scaled(span.ahead, 1), kBlade);
    part(capsule({-span.behind, 0}, 1.1, {2, 0}, 0.9), kWood);
    part(roundedRectangle(1.8, -3.2, 1.8, 6.4, 0.8), kGold);
  }
};

void paintPolearm(const Smith& smith, const Look& look) {
  smith.shaft(4);
  switch (look.kit.weapon) {
    case Weapon::Spear:
      smith.headPart("M-7,0 Q-9,-3.4 -13,-2.6 L-11,0 L-13,2.6 Q-9,3.4 -7,0 Z", look.dress.cloth);
      return smith.headPart("M0,0 L-5.5,-2.3 L-8.5,0 L-5.5,2.3 Z", kBlade);
    case Weapon::Fork:
      return smith.headPart(
          "M0,0 L-6.5,-1 L-6,-2.6 L-1,-3.8 L-7,-4.4 Q-9.5,-3 -9,0 Q-9.5,3 -7,4.4 L-1,3.8 L-6,2.6 "
          "L-6.5,1 Z",
          kBlade);
    case Weapon::Glaive:
      smith.headPart("M0,2 Q-3,-5 -13,-2.8 L-13,1.2 L-8,1.2 L-7,2.8 L-5,1.2 Z", kBlade);
      return smith.headPart(roundedRectangle(-14.5, -2.8, 2.2, 4.8, 1), kGold);
    // The axe ends up here. Its iron head is painted first and the bright edge on top of it.
    default:
      smith.headPart("M-4,3.6 L-7.5,2.4 L-7.5,-1.5 Q-9,-3.5 -12,-4.5 Q-6,-11 0,-5.5 Q-3,-4 -3.5,-1.5 Z", kIron);
      return smith.headPart("M-12,-4.5 Q-6,-11 0,-5.5 Q-6,-7.2 -12,-4.5 Z", kBlade);
  }
}

void paintStaff(const Smith& smith, Weapon weapon) {
  smith.shaft(3);
  switch (weapon) {
    case Weapon::GourdStaff:
      smith.headPart(leaf({-3, 0}, {-1, 2}, {0, 4.5}, 2.5), kJade);
      smith.headPart(circle({-9, -2.4}, 3.2), kGold);
      smith.headPart(circle({-4.8, -1.8}, 2.2), kGold);
      // The two circles of the gourd overlap from -7 to -5.8, and the band is painted last to
      // cover that join.
      return smith.headPart(rectangle(-7, -3.8, 1, 3.6), kVermilion);
    case Weapon::CharmStaff:
      smith.headPart("M0,-2.5 Q-8,-7 -8.5,0 Q-8,7 0,2.5 Q-6,3.4 -6,0 Q-6,-3.4 0,-2.5 Z", kSteel);
      return smith.headPart(circle({-3, 0}, 2.3), kSpiritLight);
    // This is the knob of the cane.
    default: return smith.headPart(ellipse({-2.5, -0.6}, 1.8, 2.4), kShaft);
  }
}

}  // namespace

// These are full lengths, before any shortening for the frame. The bow is held in the middle, so
// it reaches equally both ways.
Span spanOf(Weapon weapon) {
  switch (weapon) {
    case Weapon::None: return {0, 0};
    case Weapon::Sword: return {3, 19};
    case Weapon::Sabre: return {3, 17};
    case Weapon::Axe: return {7, 20};
    case Weapon::Bow: return {12, 12};
    case Weapon::Scroll: return {3, 11};
    case Weapon::Fan: return {2, 13};
    case Weapon::Cane: return {13, 10};
    case Weapon::GourdStaff:
    case Weapon::CharmStaff: return {13, 22};
    default: return {13, 28};
  }
}

void paintWeapon(Canvas& canvas, const Look& look, Span span, Finish finish) {
  const Smith smith{canvas, span, finish};
  switch (look.kit.weapon) {
    case Weapon::None: return;
    case Weapon::Sword: return smith.hilted("M0.1,-1.7 L0.82,-1.7 L1,0 L0.82,1.7 L0.1,1.7 Z");
    case Weapon::Sabre: return smith.hilted("M0.1,-1.3 Q0.6,-3 0.8,-2.4 Q0.95,-1 1,2.2 Q0.6,0.8 0.1,1.2 Z");
    case Weapon::Bow: {
      const auto kept = canvas.scope();
      // paintBow shoots along x and has its limbs along y. The quarter turn lays the limbs along
      // x, as the other weapons lie.
      canvas.rotate(-90);
      return paintBow(canvas, 0, finish);
    }
    case Weapon::Scroll:
      smith.part(capsule({-span.behind, 0}, 1, {span.ahead, 0}, 1), kWood);
      // With 11 ahead the paper covers -1 to 9.4, so the rod shows at both ends.
      smith.part(roundedRectangle(-1, -2.4, span.ahead - 0.6, 4.8, 1), kWhite);
      return smith.part(rectangle(span.ahead / 2 - 0.6, -2.4, 1.6, 4.8), kVermilion);
    case Weapon::Fan:
      smith.shaft(6);
      smith.headPart("M-10,0 Q-7,-6 -2,-5 L-3,-3 L-0.5,-2 L-1.5,-1 L0,0 L-1.5,1 L-0.5,2 L-3,3 L-2,5 Q-7,6 -10,0 Z",
                     kWhite);
      return smith.headPart(ellipse({-8.5, 0}, 2, 1.8), look.dress.cloth);
    case Weapon::GourdStaff:
    case Weapon::CharmStaff:
    case Weapon::Cane: return paintStaff(smith, look.kit.weapon);
    default: return paintPolearm(smith, look);
  }
}

void paintBow(Canvas& canvas, double pull, Finish finish) {
  // The span can stay empty because only part() is called, and that never reads it.
  const Smith smith{canvas, {}, finish};
  // With no pull the nock lies in line with the string's ends at -4.5 and the string is straight.
  // A pull of 5 brings it to -9.5.
  const Point nock{-4.5 - pull, 0};
  canvas.stroke(polyline({{-4.5, -10.5}, nock, {-4.5, 10.5}}), kWhite, finish.outline);
  smith.part(
      Path("M0,1.6 Q4.5,2 7.5,-0.6 Q10,-3.4 13.5,-2.6 Q10.5,-7 6,-2.8 Q3.5,-0.8 0,-1.2").symmetrical().turned(-90),
      kGold);
  if (pull <= 0) return;
  // The arrow is painted after the bow, so it lies across the grip. Its head stays put however far
  // the string is drawn; only the tail moves back.
  canvas.stroke(line(nock, {6, 0}), kParchment, 1);
  smith.part("M9,0 L5,-1.8 L5,1.8 Z", kBlade);
}

void paintShield(Canvas& canvas, const Dress& dress, bool fromBehind) {
  canvas.solid(circle({}, 5.8), dress.trim, kFigureFinish);
  canvas.solid(circle({}, 4.3), fromBehind ? kWood : dress.cloth, {0.4, 1.2, 0});
  // The boss is on the outer face, so from behind only the rim and the wooden back appear.
  if (!fromBehind) canvas.solid(circle({}, 1.6), dress.trim, {0.4, 0.5, 0.5});
}

}  // namespace varnel::art
