/*
 * Turns a pose into joint positions for one build, then places the weapon on the screen so that it
 * fits the frame. The joints build on each other from the hips up, and the weapon is worked out
 * last because it depends on the final right hand.
 */
#include "art/figures/body/skeleton.h"

#include <algorithm>

#include "art/figures/body/clothes.h"

namespace varnel::art {
namespace {

constexpr double kNeckLength = 9;
constexpr double kShoulderWidth = 5.6;
constexpr double kShortestWeapon = 9;
constexpr double kClearOfHead = 12;

/// How far one can go from `from` at that angle, up to `wanted`, and stay in the room.
double clearance(Room room, Point from, double angle, double wanted) {
  const Point step = polar(1, angle);
  const auto limit = [&](double start, double pace, double low, double high) {
    // An axis with almost no movement is skipped, which also avoids dividing by zero. With 14 left
    // to the edge and a pace of 0.5, a wanted 40 becomes 28.
    if (std::abs(pace) > 0.01) wanted = std::min(wanted, ((pace < 0 ? low : high) - start) / pace);
  };
  limit(from.x, step.x, room.topLeft.x, room.bottomRight.x);
  limit(from.y, step.y, room.topLeft.y, room.bottomRight.y);
  return wanted;
}

}  // namespace

Skeleton::Skeleton(const Look& look, const Pose& pose, View view, Room room) {
  const Spot spine{0, std::cos(radians(pose.lean)), std::sin(radians(pose.lean))};
  // Hands move out half as far as the shoulders: a girth of 1.25 shifts a shoulder by 1.4 and a
  // hand by 0.7.
  const Spot broadening{(look.girth - 1) * kShoulderWidth / 2, 0, 0};
  hips = {0, pose.stance.hipHeight, 0};
  chest = hips + spine * kTorsoLength;
  head = chest + spine * kNeckLength;
  rightShoulder = chest + Spot{kShoulderWidth * look.girth, -1, 0};
  leftShoulder = chest + Spot{-kShoulderWidth * look.girth, -1, 0};
  rightHand = chest + pose.rightHand + broadening;
  leftHand = chest + pose.leftHand + broadening * -1;

  Spot aim = pose.aim;
  if (view.fromBehind() && pose.grip != Grip::Empty) {
    // Seen from behind, a weapon in front of the body would be hidden by it.
    rightHand.right = std::max(rightHand.right, kClearOfHead);
    // An unshielded block, with its aim at -1 to the right, would cross the back; here it becomes
    // 0.1.
    aim.right = std::max(aim.right, 0.1);
  }

  const Span whole = spanOf(look.kit.weapon);
  grip = view.project(rightHand);
  weaponAngle = view.angleOfAim(aim);
  // Only the forward part has a minimum, so a weapon near the edge still shows 9 of its length.
  weaponSpan = {clearance(room, grip, weaponAngle + 180, whole.behind),
                std::max(kShortestWeapon, clearance(room, grip, weaponAngle, whole.ahead))};
  weaponTip = grip + polar(weaponSpan.ahead, weaponAngle);
}

}  // namespace varnel::art
