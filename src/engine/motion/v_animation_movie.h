#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/v_bitmap.h"
#include "engine/display/v_sprite.h"
#include "engine/motion/v_animation.h"
#include "platform/display/stage.h"

namespace varnel {

/// Shows an animation and steps it on every `speed`-th display frame, round and round. At speed 0 it stands still.
class VAnimationMovie : public VSprite {
 public:
  VAnimationMovie(Stage& stage, std::shared_ptr<VAnimation> animation, int speed = 1);

  /// Selects the row and shows its next frame at once.
  void setAction(int row);

 private:
  void step();

  const std::shared_ptr<VAnimation> animation_;
  const std::shared_ptr<VBitmap> picture_;
  const std::int64_t framesPerStep_;
  std::int64_t framesWaited_ = 0;
};

}  // namespace varnel
