#pragma once

namespace varnel::art {

/// A place or a direction as the figure itself sees it. A standing figure is about 38 tall.
struct Spot {
  double right = 0;
  double up = 0;
  double ahead = 0;
};

constexpr Spot operator+(Spot a, Spot b) { return {a.right + b.right, a.up + b.up, a.ahead + b.ahead}; }
constexpr Spot operator*(Spot spot, double factor) {
  return {spot.right * factor, spot.up * factor, spot.ahead * factor};
}
constexpr Spot mix(Spot from, Spot to, double share) { return from * (1 - share) + to * share; }

struct Leg {
  Spot knee;
  Spot foot;
};

struct Stance {
  double hipHeight;
  Leg right;
  Leg left;
  double gait = 0;  ///< How far a horse's legs are swung, from -1 to 1.
};

enum class Mood { Calm, Fierce, Joyful, Weeping, Hurt, Solemn };

/// How the right hand holds the weapon.
enum class Grip { Empty, Held, Drawn, Loosed };

/// What is drawn on or around a figure to say what a pose alone cannot.
enum class Flourish { None, Rage, Tears, Sweat, Rope, Sparkle, Arc, Streak, Impact, Gather, Release };

struct Pose {
  Stance stance;
  Spot rightHand;  ///< Both hands are measured from between the shoulders.
  Spot leftHand;
  Mood mood = Mood::Calm;
  double lean = 0;  ///< Forwards from the hips, in degrees.
  Flourish flourish = Flourish::None;
  Grip grip = Grip::Empty;
  Spot aim{0, 1, 0};   ///< Where the weapon points.
  double advance = 0;  ///< How far the whole figure has stepped forwards.
  bool fallen = false;
};

}  // namespace varnel::art
