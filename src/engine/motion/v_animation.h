#pragma once

#include "engine/core/disposal.h"
#include "engine/display/v_image.h"

namespace varnel {

/// Steps through a frame table. A step that is about to wrap first dispatches `VEvent::ANIMATION_COMPLETE`; whoever
/// holds the animation by value keeps itself alive over that.
class VAnimation : public Disposable<> {
 public:
  enum Mode : int { POSITIVE = 1, ANTITONE = 2, CIRCULATION = 3 };

  explicit VAnimation(FrameTable frames);

  /// The frame of the last step: null before the first, and where the row has no such frame.
  BitmapPtr dataBMP;
  /// -1 stands before the first frame.
  int currentframe = 0;
  int currentframeCount = 0;

  int rowCount() const;
  int rowIndex() const;
  /// Another row starts before its first frame. A number that is no row selects row 0 and changes nothing else.
  void setRowIndex(int row);

  void run(Mode mode);
  void removeFromParent() override { die(); }

 private:
  BitmapPtr frame() const;

  FrameTable frames_;
  int rowIndex_ = 0;
};

}  // namespace varnel
