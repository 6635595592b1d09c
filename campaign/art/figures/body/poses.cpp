/*
 * Holds the stances, attacks and single poses that a figure can be drawn in. Each pose joins one
 * shared stance to hands, mood, lean and weapon aim, and Skeleton later turns it into joints for
 * one build and view. The weapon decides which attack is used and how the weapon is carried.
 * Walking starts from the standing pose and alters it, and the field sheet reuses the standing,
 * walking and attack poses, so a change to one of those shows up there too.
 */
#include "art/figures/body/poses.h"

namespace varnel::art {
namespace {

using enum Mood;
using enum Flourish;
using enum Grip;

// Values run hip height, right knee and foot, left knee and foot, then gait. Heights count from
// the ground, and a planted foot sits at about 1 up.
constexpr Stance kUpright{10, {{3, 5.5, 0}, {3.3, 1, 0}}, {{-3, 5.5, 0}, {-3.3, 1, 0}}};
// The rear foot is the raised one: the left is 2.4 up and 4.5 back. The hips are at 10 here and
// 9.2 in kLeftStep, so alternating the two makes the walk bob.
constexpr Stance kRightStep{10, {{3, 5.5, 2.5}, {3, 0.8, 4.5}}, {{-3, 5.5, -1.5}, {-3, 2.4, -4.5}}, 1};
constexpr Stance kLeftStep{9.2, {{3, 5.5, -1.5}, {3, 2.4, -4}}, {{-3, 5.5, 2.5}, {-3, 0.8, 4}}, -1};
constexpr Stance kBraced{9, {{4.5, 5, 1.5}, {5.5, 1, 1.5}}, {{-4.5, 5, -1}, {-5.5, 1, -2.5}}, -0.4};
constexpr Stance kLunge{8, {{4, 5.5, 5}, {4.5, 1, 5}}, {{-4, 4, -3}, {-4.5, 1, -6.5}}, 1};
// Both feet are clear of the ground, the lower at 4 up against 1 in kUpright.
constexpr Stance kLeap{13, {{4, 9.5, 3}, {4, 5.5, 0}}, {{-3.5, 8, 0}, {-4.5, 4, -2}}};
constexpr Stance kOneKnee{5.5, {{4, 6, 5}, {4, 1, 5}}, {{-3.5, 1.5, 1}, {-3.5, 1.2, -5}}};
constexpr Stance kKneeling{5, {{3.5, 1.5, 4}, {3, 1, -4}}, {{-3.5, 1.5, 4}, {-3, 1, -4}}};
constexpr Stance kSquat{4.5, {{6, 6, 4.5}, {4.5, 1, 2}}, {{-6, 6, 4.5}, {-4.5, 1, 2}}};
// The feet cross the middle, the right one to -1 and the left one to 2, which gives crossed legs.
constexpr Stance kSeated{2.5, {{8.5, 2, 4}, {-1, 0.5, 7}}, {{-8.5, 2, 4}, {2, 0.5, 6}}};

// The aim starts tilted back (ahead -0.5), comes upright and then drops to -0.6 up and 1 ahead, so
// the blade travels over and down. The lean follows it from -8 to 13.
constexpr Attack kSlash{{
    {kBraced, {12, 4, -1}, {-6, -4, 5}, Fierce, -8, None, Held, {0.5, 1, -0.5}, -2},
    {kBraced, {11, 7, 4}, {-7, -4, 3}, Fierce, 2, None, Held, {0.35, 1, 0.05}, -2},
    {kLunge, {5, -3, 6}, {-7, -4, -2}, Fierce, 8, Arc, Held, {0.1, -0.45, 1}, -1.5},
    {kLunge, {2, -5, 7}, {-7, -3, -3}, Fierce, 13, Impact, Held, {-0.2, -0.6, 1}, -1},
}};

constexpr Attack kThrust{{
    {kBraced, {10, -3, -2}, {-2, -5, 5}, Fierce, -8, None, Held, {0, 0.5, 1}, -2},
    {kBraced, {9, -3, 2}, {-1, -5, 4}, Fierce, 2, None, Held, {0, 0.12, 1}, -2},
    {kLunge, {7, -4, 5}, {1, -4, 2}, Fierce, 8, Streak, Held, {0, 0, 1}, -2},
    {kLunge, {7, -5, 6}, {1, -5, 3}, Fierce, 11, Impact, Held, {0, -0.15, 1}, -1.5},
}};

// The right hand holds the bow out in front while the left draws the string, going from 5 ahead to
// 0 and then to -3. The aim is the same in the second and third poses, so the bow stays still as
// the arrow leaves.
constexpr Attack kShot{{
    {kBraced, {7, -4, 8}, {2, -4, 5}, Calm, 0, None, Drawn, {0, -0.35, 1}, -1},
    {kBraced, {7, -1, 10}, {0, -1, 0}, Fierce, -6, None, Drawn, {0, 0.08, 1}, -2},
    {kBraced, {7, -1, 10}, {-7, 1, -3}, Fierce, -3, Streak, Loosed, {0, 0.08, 1}, -2},
    {kBraced, {7, -2, 10}, {-9, -1, -4}, Calm, 0, None, Loosed, {0, -0.05, 1}, -1},
}};

constexpr Attack kSpell{{
    {kUpright, {11, -3, 7}, {-1, -2, 6}, Solemn, 3, Gather, Held, {0.2, 1, 0.1}},
    {kBraced, {13, 4, 6}, {-9, -1, 3}, Fierce, -7, Gather, Held, {0.2, 1, 0}},
    {kLunge, {7, -1, 8}, {-9, -3, -2}, Fierce, 6, Arc, Held, {0.15, 0.1, 1}, -1.5},
    {kLunge, {7, -2, 8}, {-9, -3, -3}, Fierce, 12, Release, Held, {0.1, 0.1, 1}, -1},
}};

/// Long weapons are carried upright; the others lean out, clear of the head.
Spot carryingAim(Weapon weapon) {
  switch (weapon) {
    case Weapon::Sword:
    case Weapon::Sabre:
    case Weapon::Scroll:
    case Weapon::Fan: return {0.3, 1, 0.25};
    default: return {0.13, 1, 0.1};
  }
}

}  // namespace

// The result refers to a table that lives as long as the program, so callers may keep it. Weapons
// not listed, Weapon::None among them, get the slash.
const Attack& attackWith(Weapon weapon) {
  switch (weapon) {
    case Weapon::Spear:
    case Weapon::Fork: return kThrust;
    case Weapon::Bow: return kShot;
    case Weapon::Scroll:
    case Weapon::Fan:
    case Weapon::GourdStaff:
    case Weapon::CharmStaff: return kSpell;
    default: return kSlash;
  }
}

Pose standing(Weapon weapon) {
  // Empty hands keep the default grip, Grip::Empty, so Skeleton does not push the right hand
  // outwards in a view from behind.
  if (weapon == Weapon::None) return {kUpright, {8.5, -7, 1}, {-8.5, -7, 1}};
  if (weapon == Weapon::Bow) return {kUpright, {13.5, -3, 9}, {-8.5, -6, 1}, Calm, 0, None, Held};
  return {kUpright, {10.5, -5, 6}, {-8.5, -6, 1}, Calm, 0, None, Held, carryingAim(weapon)};
}

Pose walking(Weapon weapon, int step) {
  Pose pose = standing(weapon);
  // The stance must be replaced before the hands are moved, because both lines below read its
  // gait.
  pose.stance = step == 0 ? kRightStep : kLeftStep;
  pose.lean = 3;
  pose.leftHand.ahead += 2.5 * pose.stance.gait;
  // Arms swing against the legs, and a hand with a weapon swings less. In step 0 an armed right
  // hand goes from 6 to 5 ahead, an empty one from 1 to -1.5, and the left hand from 1 to 3.5.
  pose.rightHand.ahead -= (pose.grip == Held ? 1 : 2.5) * pose.stance.gait;
  return pose;
}

Pose panting(Weapon weapon, int breath) {
  // Breath 1 lifts the weapon hand by 1 and bends the lean from 16 to 28. The literals -2.0 and
  // 16.0 keep the sums double, since a braced list refuses to narrow a variable int.
  return {kOneKnee, {11, -2.0 + breath, 3}, {-7, -6, 3}, Hurt, 16.0 + 12 * breath, Sweat, Held, carryingAim(weapon)};
}

Pose blocking(const Kit& kit) {
  // The shield arm comes forward and the weapon waits behind it. Without a shield both hands go 8
  // ahead and the weapon itself is laid across the body, pointing left.
  if (kit.shield) return {kBraced, {11, -4, -1}, {-1, -1, 8}, Fierce, -6, None, Held, {0.4, 1, -0.2}, -1.5};
  return {kBraced, {6, -4, 8}, {-5, 0, 8}, Fierce, -8, None, Held, {-1, 0.55, 0.55}, -1.5};
}

Pose reeling() { return {kLeftStep, {13, 0, 1}, {-12, 2, 2}, Hurt, -22, Sweat, Held, {0.8, 0.8, 0}, -2}; }

Pose triumphant() { return {kBraced, {13, 6, 2}, {-10, -3, 2}, Joyful, -4, Sparkle, Held, {0.12, 1, 0}}; }

std::vector<Pose> fieldPoses(Weapon weapon) {
  // The order is the sheet's order, so a pose may be replaced but not moved. Of the attack only
  // entries 1 and 2, the swing and the blow, are used. The fallen pose names its members in order
  // to reach `fallen` while the ones between keep their defaults.
  return {
      standing(weapon),
      walking(weapon, 0),
      walking(weapon, 1),
      {kSeated, {7, -6, 4}, {-7, -6, 4}},                      // Sitting.
      {kBraced, {11, 0, 5}, {-11, -2, 2}, Fierce, 10, Rage},   // Angry.
      {kLeap, {15, 9, 4}, {-11, -1, 3}, Joyful, -5, Sparkle},  // Cheering.
      {kUpright, {3, 2, 8}, {-4, 2, 8}, Weeping, 12, Tears},   // Crying.
      {kUpright, {9, -2, 13}, {-8.5, -7, 0}, Calm, 4},         // Holding out a hand.
      {kUpright, {1.2, -2, 9}, {-1.2, -2, 9}, Solemn, 22},     // Saluting.
      {kSeated, {11, 0, 5}, {-9, -5, 4}, Fierce, 10, Rage},    // Sitting, angry.
      {kSeated, {15, 9, 4}, {-7, -6, 4}},                      // Sitting with a hand up.
      {kSeated, {3, 2, 8}, {-4, 2, 8}, Weeping, 14, Tears},    // Sitting, crying.
      {.stance = kSquat, .rightHand{11, -2, 0}, .leftHand{-10, -4, 2}, .mood = Solemn, .fallen = true},
      {kOneKnee, {1.2, -2, 9}, {-1.2, -2, 9}, Solemn, 18},     // Saluting from the ground.
      {kKneeling, {2, -6, -5}, {-2, -6, -5}, Hurt, 10, Rope},  // Bound.
      attackWith(weapon)[1],
      attackWith(weapon)[2],
      {kSquat, {5, -5, 6}, {-5, -5, 6}, Calm, 20},       // Squatting.
      {kUpright, {15, 9, 4}, {-15, 9, -3}, Joyful, -4},  // Both hands up.
      {kUpright, {15, 10, 4}, {-8.5, -7, 1}},            // One hand up.
  };
}

}  // namespace varnel::art
