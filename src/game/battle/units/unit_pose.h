#pragma once

#include "engine/display/v_image.h"
#include "game/state/pictures.h"

namespace varnel {

enum class Heading { Down, Left, Up, Right };

/// The rows of a battle unit's frame table. Those before `HERT` come in fours, one to a heading.
enum class UnitPose : int {
  DOWN,  ///< Standing: the look of a unit that has acted.
  LEFT,
  UP,
  RIGHT,
  MOVE_DOWN,  ///< Walking: also the look of a unit that is ready.
  MOVE_LEFT,
  MOVE_UP,
  MOVE_RIGHT,
  ATK_DOWN,
  ATK_LEFT,
  ATK_UP,
  ATK_RIGHT,
  BLOCK_DOWN,
  BLOCK_LEFT,
  BLOCK_UP,
  BLOCK_RIGHT,
  ATKPREPARE_DOWN,
  ATKPREPARE_LEFT,
  ATKPREPARE_UP,
  ATKPREPARE_RIGHT,
  HERT,
  UPGRADE,
  PANT,
  DIE,
  KILLED,
  PANIC,
};

/// The pose of the four that begin with `down` which faces that way.
constexpr UnitPose operator+(UnitPose down, Heading heading) {
  return static_cast<UnitPose>(static_cast<int>(down) + static_cast<int>(heading));
}

/// Whether the pose is one of the four that begin with `down`.
constexpr bool isOneOfFour(UnitPose pose, UnitPose down) { return pose >= down && pose <= down + Heading::Right; }

/// The heading of a script's direction number, or of a pose's row.
constexpr Heading headingOf(int number) { return static_cast<Heading>(number & 3); }

/// Sideways unless the two are in one column, and down when they are in one place.
Heading headingTowards(Point from, Point to);

/// How far from the unit's position the pose is drawn.
Point poseOffset(UnitPose pose);

/// Cuts the frames of every pose from the three battle sheets of that number.
FrameTable cutUnitFrames(Pictures& pictures, int sheet);

}  // namespace varnel
