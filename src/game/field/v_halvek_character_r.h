#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "engine/display/v_bitmap.h"
#include "engine/motion/v_animation.h"
#include "game/state/map_kinds.h"
#include "game/state/v_halvek_object.h"

namespace varnel {

/// A walker: one officer on the field map. Its position `xy` is the point under its feet.
class VHalvekCharacterR : public VBitmap {
 public:
  /// A pose is one of the four directions, plus a multiple of 4 for what the walker does: 0 stands, 4 walks, and the
  /// rest up to 72 are still. On the screen `DOWN` is down-left, and the others follow clockwise.
  enum Pose : int { DOWN, LEFT, UP, RIGHT, MOVE_DOWN, MOVE_LEFT, MOVE_UP, MOVE_RIGHT };

  /// The frames of a walker sheet, in rows of poses. A sheet that the picture lists lack leaves its frames empty;
  /// whoever places the walker reports it.
  static FrameTable cutFrames(const Pictures& pictures, int sheet);

  /// `frames` as `cutFrames` gives them. Walkers of one sheet share them, and nothing draws on them.
  VHalvekCharacterR(FrameTable frames, int officer, int firstPose, bool wanders);

  const int index;
  /// It roams while the player has control.
  const bool ismoving;
  /// The nodes still to walk after `tagerCoordinate`. At the end of a path, even an empty one, the walker dispatches
  /// `VEvent::CHARACTER_MOVE_COMPLETE`.
  std::optional<std::deque<VCoordinate>> path;
  /// The point that it is heading for, or stands on.
  VCoordinate tagerCoordinate;

  VCoordinate xy() const override;
  void setXy(VCoordinate place) override;
  VCoordinate targetNode() const { return tagerCoordinate / kNodeSpacing; }
  bool hasNodesAhead() const { return path && !path->empty(); }

  int action() const { return animation_.rowIndex(); }
  /// Shows the pose, and holds it.
  void setAction(int pose);

  /// One field tick.
  void onFrame();

 private:
  void move();
  void arrive();
  void stepAnimation(VAnimation::Mode mode);

  VAnimation animation_;
  VAnimation::Mode mode_ = VAnimation::POSITIVE;
};

using WalkerPtr = std::shared_ptr<VHalvekCharacterR>;

}  // namespace varnel
