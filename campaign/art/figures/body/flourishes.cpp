/*
 * Paints the marks of mood and motion over a finished figure, picked by the flourish of its pose.
 * It builds the skeleton again from the look, pose, view and room, so marks on the head or weapon
 * fall where the body was painted if the caller passes the same values and placement. An arc needs
 * two more skeletons, for the start and the widest moment of the swing.
 */
#include "art/figures/body/flourishes.h"

#include "art/figures/body/poses.h"

namespace varnel::art {
namespace {

constexpr Colour kFlash = rgb(0xfff2b0);
constexpr Colour kColdFlash = rgb(0xb6ecff);
/// How far through a swing the weapon stands out most from the body.
constexpr double kWidestMoment = 0.38;

void paintStar(Canvas& canvas, Point centre, double radius, Colour colour) {
  Path star;
  // Long and short corners alternate every 45 degrees, which makes four points. A radius of 5 puts
  // the inner corners at 1.5.
  for (int i = 0; i < 8; ++i) star.lineTo(centre + polar(i % 2 == 0 ? radius : radius * 0.3, i * 45));
  canvas.glow(centre, radius * 1.1, colour);
  canvas.fill(star.close(), kWhite);
}

void paintDrop(Canvas& canvas, Point at) {
  canvas.solid(Path("M0,-2.6 Q2.8,1.6 0,1.8").symmetrical().moved(at), kColdFlash, {0.5, 0.4, 0});
}

/// The crescent that the weapon has swept since the pose before.
void paintArc(Canvas& canvas, const Look& look, const Pose& pose, View view, Room room, Colour colour) {
  // The sweep starts at the second pose of the attack, so the weapon's attack must have at least
  // two.
  const Pose& before = attackWith(look.kit.weapon)[1];
  Pose halfway = pose;
  halfway.rightHand = mix(before.rightHand, pose.rightHand, kWidestMoment);
  halfway.aim = mix(before.aim, pose.aim, kWidestMoment);
  // Solving a whole skeleton for the moment between gives a tip that the arm can reach, whereas a
  // point on the straight line between the two tips would flatten the swing.
  const Skeleton middle(look, halfway, view, room);
  const Point from = Skeleton(look, before, view, room).weaponTip;
  const Point to = Skeleton(look, pose, view, room).weaponTip;
  const Point outwards = polar(1, middle.weaponAngle);
  // A bend passes halfway between its chord and its handle.
  const Point handle = mix(mix(from, to, 0.5), middle.weaponTip - outwards, 2);
  // The handle lies twice as far from the chord as the rim should pass. If the chord's middle is
  // at 0 and the rim is to reach 6, the handle goes to 12; the rim then peaks one unit inside the
  // weapon tip.
  const Path rim = Path().moveTo(from).bendTo(handle, to);
  // Steps in from the present tip towards the grip and bends back on a flatter curve. The crescent
  // is thus broad at the weapon and narrows to a point where the swing began.
  canvas.fill(Path(rim).lineTo(mix(to, middle.grip, 0.35)).bendTo(handle - outwards * 6, from), withAlpha(colour, 0.8));
  canvas.stroke(rim, kWhite, 1.1);
}

void paintStreaks(Canvas& canvas, const Skeleton& bones, Colour colour) {
  const auto kept = canvas.scope();
  canvas.translate(bones.weaponTip);
  // From here x runs along the weapon, so the negative x values trail back from the tip.
  canvas.rotate(bones.weaponAngle);
  for (const double side : {-1, 1}) canvas.fill(leaf({0, side * 2}, {-5, side * 6}, {-15, side * 6}, 2), colour);
  canvas.fill(leaf({0, 0}, {-5, 0}, {-11, 0}, 2), kWhite);
}

}  // namespace

void paintFlourish(Canvas& canvas, const Look& look, const Pose& pose, View view, Room room) {
  const Skeleton bones(look, pose, view, room);
  const Point head = view.project(bones.head);
  // Set 3.5 units back from the tip, so that a star sits on the end of the weapon and not beyond
  // it.
  const Point point = bones.weaponTip - polar(3.5, bones.weaponAngle);
  const Colour flash = look.side == Side::Enemy ? kColdFlash : kFlash;
  switch (pose.flourish) {
    case Flourish::None:
    // The rope is painted with the trunk, so nothing is left to add here.
    case Flourish::Rope: return;
    case Flourish::Rage:
      // Four copies at 15, 105, 195 and 285 degrees make up the mark. Each is turned about its own
      // origin before it is moved beside the head.
      for (int degrees = 15; degrees < 360; degrees += 90) {
        const Path vein = Path("M1,3.6 Q1,1 3.6,1").turned(degrees).moved(head + Point{11, -9});
        // The wider white stroke goes first and shows as a rim of about 0.55 on either side of the
        // red one.
        canvas.stroke(vein, kWhite, 2.4);
        canvas.stroke(vein, kVermilion, 1.3);
      }
      return;
    case Flourish::Tears:
      for (const Point at : {Point{-13, 2}, Point{13, 2}, Point{-15, 7}, Point{15, 7}}) paintDrop(canvas, head + at);
      return;
    case Flourish::Sweat: paintDrop(canvas, head + Point{12, -6}); return paintDrop(canvas, head + Point{15, -1});
    case Flourish::Sparkle:
      paintStar(canvas, head + Point{14, -7}, 4, kFlash);
      return paintStar(canvas, head + Point{-15, 13}, 3, kFlash);
    case Flourish::Arc: return paintArc(canvas, look, pose, view, room, flash);
    case Flourish::Streak: return paintStreaks(canvas, bones, flash);
    case Flourish::Impact: return paintStar(canvas, point, 5, flash);
    case Flourish::Gather: return paintStar(canvas, point, 3.5, flash);
    // The ring goes under the star, whose points of 5.5 reach past its radius of 4.6.
    case Flourish::Release: canvas.stroke(circle(point, 4.6), flash, 0.9); return paintStar(canvas, point, 5.5, flash);
  }
}

}  // namespace varnel::art
