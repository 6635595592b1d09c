#pragma once

#include "art/canvas/canvas.h"
#include "art/figures/body/pose.h"

namespace varnel::art {

/// How the parts of a figure are painted. The heavier line round the whole is added afterwards.
constexpr Finish kFigureFinish{0.65, 1.3, 0.7};

/// A figure seen from a little above.
struct View {
  /// Where it faces, in degrees: 0 at the player, 90 to the left, 180 away.
  double yaw;

  /// From -1 for facing left to 1 for facing right.
  double turn() const { return -std::sin(radians(yaw)); }
  /// From -1 for facing away to 1 for facing the player.
  double openness() const { return std::cos(radians(yaw)); }
  bool fromBehind() const { return openness() < 0; }

  double nearness(Spot spot) const { return spot.ahead * openness() + spot.right * turn(); }

  Point project(Spot spot, double slope = 0.3) const {
    return {spot.ahead * turn() - spot.right * openness(), nearness(spot) * slope - spot.up};
  }

  /// The angle on the screen of a weapon. The ground is taken as steep, so that a blow up or down the map shows.
  double angleOfAim(Spot aim) const { return angleOf(project(aim, 1.3 * openness() * openness())); }
};

}  // namespace varnel::art
