#pragma once

#include "art/figures/body/view.h"
#include "art/figures/body/weapons.h"

namespace varnel::art {

/// The space round a figure's feet that its frame shows.
struct Room {
  Point topLeft;
  Point bottomRight;
};

/// A pose worked out for one build and one view.
struct Skeleton {
  Skeleton(const Look& look, const Pose& pose, View view, Room room);

  Spot hips;
  Spot chest;
  Spot head;
  Spot rightShoulder;
  Spot leftShoulder;
  Spot rightHand;
  Spot leftHand;

  Point grip;  ///< The right hand on the screen, like all that follows.
  double weaponAngle;
  Span weaponSpan;  ///< Shortened where the weapon would leave the frame.
  Point weaponTip;
};

}  // namespace varnel::art
