/*
 * Paints a horse in two passes, with the rider painted between them. The end farther from the
 * viewer, the legs and the trunk go in the first pass, and the nearer end goes in the second,
 * where it can overlap the rider. Parts are placed in space as right, up and ahead and then
 * projected, so one set of measurements serves every view. The gait given at construction moves
 * the legs, head and tail together.
 */
#include "art/figures/body/horse.h"

namespace varnel::art {

// The look must have a horse, because `value()` throws without one. The mane is mixed from
// `coat_`, so `coat_` has to be declared before `mane_`.
Horse::Horse(Canvas& canvas, const Look& look, View view, double gait)
    : canvas_(canvas),
      dress_(look.dress),
      view_(view),
      gait_(gait),
      coat_(lighter(look.kit.horse.value(), 0.08)),
      mane_(darker(coat_, 0.6)) {}

void Horse::paintBehindRider() const {
  // From behind, the head is the far end and is painted now; otherwise the tail is.
  view_.fromBehind() ? paintNeckAndHead() : paintTail();
  const double nearSide = view_.turn() < 0 ? -1 : 1;
  for (const double side : {-nearSide, nearSide}) {
    // The signs pair the legs diagonally: with a gait of 1, the right foreleg and left hind leg
    // swing forward while the other two swing back.
    paintLeg(side * 3.2, -8.5, -side * gait_);
    paintLeg(side * 3.2, 6, side * gait_);
  }
  paintTrunk();
}

void Horse::paintBeforeRider() const { view_.fromBehind() ? paintTail() : paintNeckAndHead(); }

Path Horse::limb(Spot from, double fromRadius, Spot to, double toRadius) const {
  return capsule(view_.project(from), fromRadius, view_.project(to), toRadius);
}

void Horse::paintLeg(double right, double ahead, double swing) const {
  // A leg lifts just while it swings forward. A swing of 1 raises the hoof from 1 to 3, and a
  // swing of -1 leaves it at 1.
  const double lift = swing > 0 ? swing * 2 : 0;
  const Spot knee{right, 5.5 + lift, ahead + swing * 2.6};
  const Spot hoof{right, 1 + lift, ahead + swing * 2.2};
  // Legs on the far side are shaded. With no turn the product is 0, and neither side is.
  const Colour coat = darker(coat_, right * view_.turn() < 0 ? 0.25 : 0);
  canvas_.solid(limb(knee, 1.4, hoof, 1.3), coat, {0.6, 0.6, 0.4});
  canvas_.solid(limb({right, 11, ahead}, 2.8, knee, 1.5), coat, {0.5, 0.8, 0.4});
  canvas_.solid(limb(hoof, 1.4, hoof + Spot{0, -0.3, 0.5}, 1.5), kParchment, {0.5, 0.6, 0});
}

void Horse::paintTrunk() const {
  const Path trunk = limb({0, 12.8, -7.5}, 5.6, {0, 12.5, 5}, 5.5);
  canvas_.solid(trunk, coat_, {0.65, 2, 1});
  const auto inside = canvas_.scope();
  // Keeps the saddle cloth, which is drawn as plain rectangles, within the curve of the trunk.
  canvas_.clip(trunk);
  const Point seat = view_.project(kSaddle);
  // The trim is 1.2 wider on either side and 1.2 longer than the cloth painted over it, so it
  // shows as a border.
  canvas_.solid(roundedRectangle(seat.x - 6, seat.y - 4, 12, 12, 2.5), dress_.trim, {0.5, 0, 0});
  canvas_.solid(roundedRectangle(seat.x - 4.8, seat.y - 4, 9.6, 10.8, 2), dress_.cloth, {0, 1, 0});
}

void Horse::paintNeckAndHead() const {
  const Spot poll{0, 22 + gait_ * 0.4, 12};
  const Spot muzzle = poll + Spot{0, -4.6, 5.6};
  // The mane goes down before the neck, which covers all but the crest.
  canvas_.solid(limb({0, 17.5, 4.5}, 2.4, poll + Spot{0, 1.6, -2}, 2.6), mane_, kFigureFinish);
  canvas_.solid(limb({0, 14, 6.5}, 4.4, poll + Spot{0, -0.6, -0.6}, 2.9), coat_, {0.5, 1.3, 0.7});
  for (const double side : {-1.8, 1.8}) {
    canvas_.solid(limb(poll + Spot{side, 2, -0.6}, 1.3, poll + Spot{side * 1.3, 5.6, -0.6}, 0.3), coat_, {0.6, 0.5, 0});
  }
  canvas_.solid(limb(poll, 3.5, muzzle, 2.4), coat_, kFigureFinish);
  // The blaze, noseband and eyes are on the face, which is hidden from behind.
  if (view_.fromBehind()) return;
  canvas_.fill(limb(poll + Spot{0, 1, 2.4}, 0.9, muzzle + Spot{0, 1, 1}, 0.7), kWhite);
  const Point nose = view_.project(mix(poll, muzzle, 0.68));
  // Taken from the projected head, so the noseband crosses it at a right angle on the screen in
  // any view.
  const Point across = polar(2.5, angleOf(view_.project(muzzle) - view_.project(poll)) + 90);
  canvas_.stroke(line(nose - across, nose + across), dress_.cloth, 1.1);
  for (const double side : {-2.2, 2.2}) {
    const Spot eye{side, 0, 1};
    // The limit lies a little below 0, so an eye just past the edge of the head is still painted.
    if (view_.nearness(eye) < -0.5) continue;
    canvas_.fill(circle(view_.project(poll + eye), 1.15), kWhite);
    canvas_.fill(circle(view_.project(poll + eye), 0.85), kInk);
  }
}

void Horse::paintTail() const {
  const Point dock = view_.project({0, 16, -12});
  // The tip swings sideways with the gait while the dock stays in place.
  const Point tip = view_.project({gait_ * 2, 4, -17});
  canvas_.solid(leaf(dock, view_.project({0, 16, -19}), tip, 4.5), mane_, kFigureFinish);
}

}  // namespace varnel::art
