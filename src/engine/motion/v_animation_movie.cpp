/*
 * Counts display frames and, when enough have passed, steps the animation and hands its new bitmap
 * to the picture.
 */
#include "engine/motion/v_animation_movie.h"

#include <cstdlib>
#include <utility>

namespace varnel {

VAnimationMovie::VAnimationMovie(Stage& stage, std::shared_ptr<VAnimation> animation, int speed)
    : animation_(std::move(animation)),
      picture_(add<VBitmap>(animation_->dataBMP)),
      framesPerStep_(std::abs(std::int64_t{speed})) {
  stage.addFrameListener(*this, [this] {
    // At 3 the count runs 1, 2, 3 and steps on the third. It is raised before the comparison, so
    // it never equals 0.
    if (++framesWaited_ != framesPerStep_) return;
    framesWaited_ = 0;
    step();
  });
}

void VAnimationMovie::setAction(int row) {
  animation_->setRowIndex(row);
  step();
}

void VAnimationMovie::step() {
  // A listener of the animation may remove this movie.
  const auto keepAlive = shared_from_this();
  animation_->run(VAnimation::POSITIVE);
  picture_->bitmapData = animation_->dataBMP;
}

}  // namespace varnel
