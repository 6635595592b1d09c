/*
 * Paints the trunk, cape, rope and limbs in the colours and cut of a look. Later shapes cover
 * earlier ones, so the order of the calls decides what shows. The trunk, cape and rope are drawn
 * about the hips at the origin, with the shoulders at negative y. Arms and hands take points
 * already on the screen, while a leg takes its joints in space and projects them itself.
 */
#include "art/figures/body/clothes.h"

#include <algorithm>

#include "art/figures/head/head_brush.h"

namespace varnel::art {
namespace {

constexpr Colour kLeather = rgb(0x5a3a28);
constexpr Colour kPelt = rgb(0xe2d2b4);

/// `middle` is where the fastenings lie on a trunk that is turned.
void paintSkirt(Canvas& canvas, const Dress& dress, double middle, double hem) {
  const bool robe = dress.garb == Garb::Robe;
  // A robe follows `hem` all the way; other garb stops at 3.6 and leaves the legs below it in
  // sight.
  const double length = robe ? hem : std::min(hem, 3.6);
  const double width = robe ? 8.2 : 7.2;
  // The middle of the edge sags to half a unit below `length`. At a length of 3.6 the corners are
  // at 2.8 and the middle at 4.1.
  const Path edge = Path().moveTo({width, length - 0.8}).bendTo({0, length + 1.8}, {-width, length - 0.8});
  const Path skirt = Path(edge).lineTo({-5.2, -2}).lineTo({5.2, -2}).close();
  canvas.solid(skirt, robe ? dress.lower : dress.cloth, kFigureFinish);
  canvas.stroke(edge.scaled(0.92, 1).moved({0, -0.9}), dress.trim, 1);
  canvas.stroke(line({middle, 0}, {middle * 1.4, length}), robe ? dress.trim : darker(dress.cloth, 0.5),
                robe ? 1.4 : 0.7);
}

void paintChest(Canvas& canvas, const Look& look, View view, double middle) {
  const Dress& dress = look.dress;
  // The half begins and ends on x = 0, so mirroring it closes the chest without a step at the neck
  // or waist.
  const Path chest = Path("M0,-10.5 Q6,-10.5 6.2,-7 L5.4,-0.5 L0,0").symmetrical();
  canvas.solid(chest, dress.cloth, kFigureFinish);
  const auto inside = canvas.scope();
  // The details below move sideways with the turn, and the clip cuts them off at the edge of the
  // chest.
  canvas.clip(chest);
  canvas.translate({middle, 0});
  // Tested before the view because the plate is painted on the back as well. The other garb has
  // nothing to add from behind.
  if (dress.garb == Garb::Armour) {
    canvas.solid(roundedRectangle(-4, -7.6, 8, 7, 2), dress.metal, {0.5, 1, 0.7});
    canvas.stroke("M-3.6,-5.4 L3.6,-5.4 M-3.6,-3.6 L3.6,-3.6", darker(dress.metal, 0.45), 0.5);
  } else if (view.fromBehind()) {
    return;
  } else if (dress.garb == Garb::Vest) {
    canvas.solid("M-3,-11 L3,-11 L1.6,0 L-1.6,0 Z", look.head.skin, {0.5, 0.6, 0});
  } else {
    canvas.stroke("M-3.4,-10 L0,-5.6 M3.4,-10 L-2,-2.5", dress.trim, 1.4);
  }
}

}  // namespace

void paintTorso(Canvas& canvas, const Look& look, View view, double hem) {
  const auto kept = canvas.scope();
  canvas.scale(look.girth, 1);
  // Moves the fastenings towards the side that the figure faces, and the other way when seen from
  // behind. A turn of 0.5 gives 1.2 in front and -1 behind; no turn leaves them central.
  const double middle = view.turn() * (view.fromBehind() ? -2 : 2.4);
  paintSkirt(canvas, look.dress, middle, hem);
  paintChest(canvas, look, view, middle);
  const Colour belt = look.dress.garb == Garb::Armour ? kLeather : look.dress.trim;
  // Painted after the skirt and the chest because it covers the join: the skirt starts at -2 and
  // the chest ends at 0.
  canvas.solid(roundedRectangle(-5.8, -2.2, 11.6, 2.2, 0.8), belt, {0.5, 0.4, 0});
  if (!view.fromBehind()) canvas.fill(circle({middle, -1.1}, 1.1), kGold);
  if (look.dress.garb == Garb::Furs) canvas.solid(tufted({0, -8.6}, 6.4, 2.6, 12), kPelt, {0.5, 0.8, 0});
}

void paintCape(Canvas& canvas, const Look& look, View view, double hem, double flutter) {
  if (!look.dress.cape) return;
  // The cape trails away from the facing side. With a turn of 1 and a flutter of 1 its lower edge
  // shifts by -5; with no turn it hangs straight.
  const double blown = -view.turn() * (4 + flutter);
  const double width = 8.6 * look.girth;
  const double bottom = std::min(hem, 6.0) - flutter / 2;
  const Path cape = Path()
                        .moveTo({-5, -10})
                        .bendTo({-width, -6}, {blown - width, bottom - 1})
                        .bendTo({blown, bottom + 2.5}, {blown + width, bottom - 1})
                        .bendTo({width, -6}, {5, -10})
                        .close();
  // From the front the cape is seen behind the body, so it is shaded. From behind, a share of 0
  // keeps its own colour.
  const Colour colour = darker(*look.dress.cape, view.fromBehind() ? 0 : 0.25);
  canvas.solid(cape, colour, kFigureFinish);
  for (const double x : {-2.2, 2.2})
    canvas.stroke(line({x, -6}, {blown + x * 1.7, bottom - 0.5}), darker(colour, 0.35), 0.7);
}

void paintRope(Canvas& canvas, const Look& look) {
  for (const double y : {-6.2, -4.2, -2.2}) {
    canvas.solid(capsule({-7 * look.girth, y}, 0.9, {7 * look.girth, y + 0.6}, 0.9), kStraw, {0.5, 0.4, 0});
  }
}

void paintArm(Canvas& canvas, const Look& look, Point shoulder, Point hand) {
  const Dress& dress = look.dress;
  // The square root softens the effect of girth: a girth of 1.44 makes the arm 1.2 times as thick.
  const double thickness = 2.1 * std::sqrt(look.girth);
  if (dress.garb == Garb::Robe) {
    const Point cuff = mix(shoulder, hand, 0.72) + Point{0, 0.9};
    // The trim goes down first and reaches a tenth of the arm further than the sleeve painted over
    // it, which leaves a band at the cuff.
    canvas.solid(capsule(shoulder, 2, cuff + (hand - shoulder) * 0.1, 3), dress.trim, kFigureFinish);
    return canvas.solid(capsule(shoulder, 2, cuff, 3), dress.cloth, {0.5, 1.2, 0.6});
  }
  const bool bare = dress.garb == Garb::Vest || dress.garb == Garb::Furs;
  canvas.solid(capsule(shoulder, thickness, hand, 1.7), bare ? look.head.skin : dress.cloth, {0.65, 0.9, 0.5});
  if (dress.garb == Garb::Armour) {
    canvas.solid(capsule(shoulder, thickness + 0.5, mix(shoulder, hand, 0.2), thickness + 0.3), dress.metal,
                 kFigureFinish);
  }
}

void paintHand(Canvas& canvas, const Look& look, Point hand) {
  canvas.solid(circle(hand, 2), look.head.skin, {0.6, 0.5, 0});
}

void paintLeg(Canvas& canvas, const Look& look, View view, Spot hip, const Leg& leg) {
  const Point knee = view.project(leg.knee);
  const Point ankle = view.project(leg.foot + Spot{0, 0.6, 0});
  const Colour boot = look.dress.garb == Garb::Vest ? look.head.skin : kLeather;
  canvas.solid(capsule(knee, 1.9, ankle, 1.7), boot, {0.65, 0.7, 0.6});
  // The toe is set 2 units ahead in space before it is projected, so the foot points the way the
  // figure faces.
  canvas.solid(capsule(ankle, 1.8, view.project(leg.foot + Spot{0, 0.3, 2}), 1.6), boot, {0.4, 0.7, 0.6});
  // The thigh comes last so that it overlaps the top of the boot at the knee.
  canvas.solid(capsule(view.project(hip), 2.6, knee, 2.3), look.dress.lower, kFigureFinish);
}

}  // namespace varnel::art
