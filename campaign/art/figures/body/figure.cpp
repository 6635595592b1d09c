/*
 * Composes one frame at three times its size and then reduces it. The horse's far end, the person
 * and the horse's near end are painted on one canvas, whose outline is added when it is laid over
 * the shadow on a second. The flourish goes on top, without an outline. One placement puts the
 * horse and shadow on the ground and another places the person; they differ when there is a horse,
 * because the rider sits higher and is drawn smaller.
 */
#include "art/figures/body/figure.h"

#include <algorithm>
#include <functional>

#include "art/figures/body/clothes.h"
#include "art/figures/body/flourishes.h"
#include "art/figures/body/horse.h"
#include "art/figures/body/skeleton.h"
#include "art/figures/body/small_head.h"

namespace varnel::art {
namespace {

constexpr int kOversampling = 3;
constexpr double kOutlineWidth = 2;
constexpr double kFrameMargin = 1.5;
constexpr double kRiderScale = 0.77;
/// A rider holds a weapon out, clear of the horse's neck.
constexpr Spot kRiderReach{3, 3, 0};
constexpr Stance kAstride{10, {{6.5, 7, 3}, {7.5, 2, 2}}, {{-6.5, 7, 3}, {-7.5, 2, 2}}};

/// Paints one person about the origin, each part in its turn from the farthest to the nearest.
class Person {
 public:
  // Keeps references to the look and the pose, so both must outlive it. `drawFigure` makes one
  // just for a single call of `paint`.
  Person(Canvas& canvas, const Look& look, const Pose& pose, View view, Room room)
      : canvas_(canvas), look_(look), pose_(pose), view_(view), bones_(look, pose, view, room) {}

  void paint() const {
    struct Part {
      double nearness;
      std::function<void()> paint;
    };
    // Legs always go under the skirt and the head always over the trunk, so these have fixed places.
    std::vector<Part> parts{
        {view_.fromBehind() ? 0.1 : -30, [this] { paintCapeOnTrunk(); }},
        {-20, [this] { paintBehindHead(); }},
        {-0.1, [this] { paintLegs(); }},
        {0, [this] { paintTrunk(); }},
        {0.2, [this] { paintHead(); }},
        {view_.nearness(pose_.rightHand), [this] { paintRightArm(); }},
        {view_.nearness(pose_.leftHand), [this] { paintLeftArm(); }},
    };
    // Equal values keep their order in the list, so a hand at 0 is painted over the trunk. At 1 it
    // would also cover the head, and at -5 it would go under the legs.
    std::ranges::stable_sort(parts, {}, &Part::nearness);
    for (const Part& part : parts) part.paint();
  }

 private:
  // A lean shows as a rotation only as far as the figure is turned sideways. Seen with no turn it
  // gives 0, and a negative turn tilts the other way.
  double tilt() const { return pose_.lean * view_.turn(); }

  void moveTo(Spot spot, double degrees) const {
    canvas_.translate(view_.project(spot));
    canvas_.rotate(degrees);
  }

  void moveToHead() const { moveTo(bones_.head, tilt() * 0.6); }

  void paintCapeOnTrunk() const {
    if (pose_.flourish == Flourish::Rope) return;
    const auto kept = canvas_.scope();
    moveTo(bones_.hips, tilt());
    paintCape(canvas_, look_, view_, pose_.stance.hipHeight, 1 + pose_.stance.gait);
  }

  void paintLegs() const {
    // The far leg is painted first. With no turn, the right leg counts as the near one.
    const double nearSide = view_.turn() < 0 ? -1 : 1;
    for (const double side : {-nearSide, nearSide}) {
      // The horse hides its rider's far leg.
      if (look_.kit.horse && side != nearSide) continue;
      const Spot hip = bones_.hips + Spot{side * 2.8 * look_.girth, 0, 0};
      paintLeg(canvas_, look_, view_, hip, side > 0 ? pose_.stance.right : pose_.stance.left);
    }
  }

  void paintTrunk() const {
    const auto kept = canvas_.scope();
    moveTo(bones_.hips, tilt() * 0.7);
    // Keeps the hem 2 units off the ground within limits: a hip height of 10 gives 8, and one of 3
    // gives 1.5.
    paintTorso(canvas_, look_, view_, std::clamp(pose_.stance.hipHeight - 2, 1.5, 8.0));
    if (pose_.flourish == Flourish::Rope) paintRope(canvas_, look_);
  }

  void paintBehindHead() const {
    const auto kept = canvas_.scope();
    moveToHead();
    paintBehindSmallHead(canvas_, look_, view_);
  }

  void paintHead() const {
    const auto kept = canvas_.scope();
    moveToHead();
    paintSmallHead(canvas_, look_, view_, pose_.mood);
  }

  void paintRightArm() const {
    paintArm(canvas_, look_, view_.project(bones_.rightShoulder), bones_.grip);
    if (pose_.grip != Grip::Empty) paintHeldWeapon();
    // The hand comes after the weapon so that it closes over the grip.
    paintHand(canvas_, look_, bones_.grip);
  }

  void paintHeldWeapon() const {
    const auto kept = canvas_.scope();
    moveTo(bones_.rightHand, bones_.weaponAngle);
    // Flipped after the rotation, so the weapon is mirrored across its own length and still points
    // the same way.
    if (view_.fromBehind()) canvas_.scale(1, -1);
    if (pose_.grip == Grip::Held) return paintWeapon(canvas_, look_, bones_.weaponSpan, kFigureFinish);
    // The bowstring is pulled back by 5 when drawn and is at rest for the remaining grip.
    paintBow(canvas_, pose_.grip == Grip::Drawn ? 5 : 0, kFigureFinish);
  }

  void paintLeftArm() const {
    const Point hand = view_.project(bones_.leftHand);
    paintArm(canvas_, look_, view_.project(bones_.leftShoulder), hand);
    paintHand(canvas_, look_, hand);
    // An empty right hand means no shield either, even if the kit has one.
    if (!look_.kit.shield || pose_.grip == Grip::Empty) return;
    const auto kept = canvas_.scope();
    canvas_.translate(hand);
    canvas_.scale(0.88, 1);
    paintShield(canvas_, look_.dress, view_.fromBehind());
  }

  Canvas& canvas_;
  const Look& look_;
  const Pose& pose_;
  View view_;
  Skeleton bones_;
};

/// Where in the frame, and how large, something is painted.
struct Placement {
  Point origin;
  double scale;

  // The order matters: the origin is in frame pixels, so it is applied before the figure's own
  // scale. With origin (40,60) and scale 2, the point (1,0) falls on frame pixel (42,60), which is
  // (126,180) on the enlarged canvas.
  void apply(Canvas& canvas) const {
    canvas.scale(kOversampling, kOversampling);
    canvas.translate(origin);
    canvas.scale(scale, scale);
  }

  // Gives the frame, less its margins, in the units of the figure, by undoing the placement. In a
  // frame 80 wide, with origin 40 and scale 2, x runs from -19.25 to 19.25.
  Room roomIn(const Frame& frame) const {
    const Point corner{frame.width - kFrameMargin, frame.height - kFrameMargin};
    return {(Point{kFrameMargin, kFrameMargin} - origin) * (1 / scale), (corner - origin) * (1 / scale)};
  }
};

template <typename Painting>
void paintAt(Canvas& canvas, const Placement& placement, Painting painting) {
  const auto kept = canvas.scope();
  placement.apply(canvas);
  painting();
}

// Tips the figure over backwards, away from the side it faces, and shifts it so that it lies
// across the spot where it stood. The squash comes before the rotation in the code, so it acts
// along the screen's axes and not the body's.
void layDown(Canvas& canvas, View view) {
  const double backwards = view.turn() < 0 ? 1 : -1;
  canvas.translate({-14 * backwards, -2});
  canvas.scale(0.88, 0.85);
  canvas.rotate(78 * backwards);
}

Path shadowOf(const Look& look, const Pose& pose, View view) {
  // The shadow lengthens as the horse turns sideways, from a half-width of 9 with no turn to 17 at
  // a full one.
  if (look.kit.horse) return ellipse({0, -0.5}, 9 + 8 * std::abs(view.turn()), 3.8);
  return pose.fallen ? ellipse({0, 0}, 18, 4.5) : ellipse({0, 0}, 10.5 * std::sqrt(look.girth), 3.4);
}

}  // namespace

// The pose is taken by value because a rider's stance and right hand are changed here.
Canvas drawFigure(const Look& look, Pose pose, View view, const Frame& frame) {
  const Placement ground{frame.feet + view.project({0, 0, pose.advance}), frame.scale * look.stature};
  Placement person = ground;
  Canvas body(frame.width * kOversampling, frame.height * kOversampling);
  std::optional<Horse> horse;
  if (look.kit.horse) {
    // Must come before the stance is replaced below, since the gait in the pose belongs to the
    // horse.
    horse.emplace(body, look, view, pose.stance.gait);
    const double jolt = pose.stance.gait < 0 ? 0.7 : 0;
    // Puts the rider's origin 7.7 below the saddle, which is the hip height of 10 at a scale of
    // 0.77, so the hips land on the saddle. A negative gait lowers the rider by another 0.7.
    person = {ground.origin + view.project(kSaddle) + Point{0, kAstride.hipHeight * kRiderScale + jolt}, kRiderScale};
    pose.stance = kAstride;
    pose.rightHand = pose.rightHand + kRiderReach;
  }
  // Measured once the placement is final, so that a rider's room is in the rider's own smaller
  // units.
  const Room room = person.roomIn(frame);

  if (horse) paintAt(body, ground, [&] { horse->paintBehindRider(); });
  paintAt(body, person, [&] {
    if (pose.fallen) layDown(body, view);
    Person(body, look, pose, view, room).paint();
  });
  if (horse) paintAt(body, ground, [&] { horse->paintBeforeRider(); });

  // A second canvas keeps the shadow and the flourish out of the outline, which is drawn round
  // whatever is on `body`.
  Canvas picture(body.width(), body.height());
  paintAt(picture, ground, [&] { picture.fill(shadowOf(look, pose, view), withAlpha(kInk, 0.3)); });
  picture.draw(outlined(body, kOutlineWidth));
  paintAt(picture, person, [&] { paintFlourish(picture, look, pose, view, room); });
  return reduced(picture, kOversampling);
}

}  // namespace varnel::art
