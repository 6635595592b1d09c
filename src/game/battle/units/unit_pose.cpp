/*
 * Turns positions into headings and the battle sheets into a frame table. A row of the table
 * belongs to the pose whose integer value is its index, so `cutUnitFrames` must list the rows in
 * the order of `UnitPose`, with every four running down, left, up, right. `poseOffset` shifts some
 * of those poses when they are drawn.
 */
#include "game/battle/units/unit_pose.h"

namespace varnel {
namespace {

// Four frames to a heading: 0-3 face down, 4-7 up and 8-11 left.
constexpr int kAttackFrames = 12;
// Walking takes two frames to a heading in 0-5, standing takes 6-8, and the panting pair is 9 and
// 10.
constexpr int kMoveFrames = 11;
constexpr int kSpecialFrames = 5;

}  // namespace

Heading headingTowards(Point from, Point to) {
  // x is compared first, so from (2, 2) to (3, 5) the answer is `Right`, although the way down is
  // longer.
  if (to.x < from.x) return Heading::Left;
  if (to.x > from.x) return Heading::Right;
  return to.y < from.y ? Heading::Up : Heading::Down;
}

Point poseOffset(UnitPose pose) {
  switch (pose) {
    case UnitPose::ATK_DOWN:
    case UnitPose::ATKPREPARE_DOWN: return {-10, 0};
    case UnitPose::ATK_LEFT:
    case UnitPose::ATK_RIGHT:
    case UnitPose::ATKPREPARE_LEFT:
    case UnitPose::ATKPREPARE_RIGHT: return {0, -10};
    default: return {};
  }
}

FrameTable cutUnitFrames(Pictures& pictures, int sheet) {
  const auto a = VImage::divideColumn(pictures.sheet(pictures.charaATKList, sheet), kAttackFrames);
  const auto m = VImage::divideColumn(pictures.sheet(pictures.charaMOVList, sheet), kMoveFrames);
  const auto s = VImage::divideColumn(pictures.sheet(pictures.charaSPCList, sheet), kSpecialFrames);
  const BitmapPtr blank = pictures.img("transparent.png");

  // The sheets face left only.
  const auto right = VImage::horizontal;
  // These three are mirrored once here because more than one table row shows them.
  const BitmapPtr stepRight = right(m[4]);
  const BitmapPtr strideRight = right(m[5]);
  const BitmapPtr windUpRight = right(a[8]);

  // clang-format off
  return {
      {m[6]}, {m[8]}, {m[7]}, {right(m[8])},                               // Standing.
      {m[0], m[1]}, {m[4], m[5]}, {m[2], m[3]}, {stepRight, strideRight},  // MOVE
      {a[0], a[0], a[1], a[2], a[3]},                                      // ATK
      {a[8], a[8], a[9], a[10], a[11]},
      {a[4], a[4], a[5], a[6], a[7]},
      {windUpRight, windUpRight, right(a[9]), right(a[10]), right(a[11])},
      {s[0]}, {s[2]}, {s[1]}, {right(s[2])},                               // BLOCK
      {a[0]}, {a[8]}, {a[4]}, {windUpRight},                               // ATKPREPARE
      {s[3], s[3]},                                                        // HERT
      {s[4], s[4], s[4]},                                                  // UPGRADE
      {m[9], m[9], m[10], m[10], m[9], m[9], m[10], m[10]},                // PANT
      {m[9], blank, m[9], blank, m[9], blank, m[9]},                       // DIE
      {m[9]},                                                              // KILLED
      {m[0], m[1], m[0], m[1], m[4], m[5], m[4], m[5], m[2], m[3], m[2], m[3],
       stepRight, strideRight, stepRight, strideRight, m[0], m[1], m[0], m[1]},  // PANIC
  };
  // clang-format on
}

}  // namespace varnel
