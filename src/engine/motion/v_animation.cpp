/*
 * Walks an index through one row of a frame table and publishes the bitmap under it in `dataBMP`.
 * `run` announces a wrap before it moves the index, so a listener still sees the old frame, and
 * the step then starts from whatever the listener left.
 */
#include "engine/motion/v_animation.h"

#include <iterator>
#include <utility>

#include "engine/core/v_event.h"

namespace varnel {

VAnimation::VAnimation(FrameTable frames) : frames_(std::move(frames)) { setRowIndex(0); }

int VAnimation::rowCount() const { return static_cast<int>(frames_.size()); }

int VAnimation::rowIndex() const { return rowIndex_; }

void VAnimation::setRowIndex(int row) {
  if (row < 0 || row >= rowCount()) {
    rowIndex_ = 0;
    return;
  }
  // Choosing the current row again keeps its place. The constructor takes this path, so a new
  // animation stands on 0 and its first forward step shows frame 1 of a longer row.
  if (row != rowIndex_) currentframe = -1;
  rowIndex_ = row;
  currentframeCount = static_cast<int>(frames_[row].size());
}

void VAnimation::run(Mode mode) {
  if (mode == CIRCULATION) return;

  // A listener may drop the animation's last owner, and may change the row or the frame that the step starts from.
  const auto keepAlive = weak_from_this().lock();
  const bool wraps = mode == POSITIVE ? currentframe + 1LL == currentframeCount : mode == ANTITONE && currentframe == 0;
  if (wraps) dispatchEvent(VEvent(VEvent::ANIMATION_COMPLETE));

  if (mode == POSITIVE) {
    const long long next = currentframe + 1LL;
    currentframe = next == currentframeCount ? 0 : static_cast<int>(next);
  } else if (mode == ANTITONE) {
    // From 0 or -1 this lands on the last frame: with 4 frames, 4 - 1 = 3.
    currentframe = (currentframe > 0 ? currentframe : currentframeCount) - 1;
  }
  dataBMP = frame();
}

BitmapPtr VAnimation::frame() const {
  if (frames_.empty()) return nullptr;
  const auto& row = frames_[rowIndex_];
  return currentframe >= 0 && currentframe < std::ssize(row) ? row[currentframe] : nullptr;
}

}  // namespace varnel
