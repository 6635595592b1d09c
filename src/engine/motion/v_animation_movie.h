#pragma once

#include "engine/display/v_sprite.h"
#include "engine/motion/v_animation.h"
#include "platform/display/stage.h"

namespace varnel {

/// Shows an animation and steps it on every `speed`-th display frame, round and round.
class VAnimationMovie : public VSprite {
 public:
  VAnimationMovie(Stage& stage, std::shared_ptr<VAnimation> animation, int speed = 1);

  /// Selects the row and shows its next frame at once.
  void setAction(int row);
};

}  // namespace varnel
