#pragma once

#include "engine/display/v_sprite.h"
#include "game/state/v_halvek_object.h"

namespace varnel {

/// The banner that announces a phase. It begins squeezed flat.
class VHalvekRound : public VSprite {
 public:
  VHalvekRound(Belong side, int round);

  /// One tick. Returns false when the banner had its full height already.
  bool grow();

 private:
  int growth_ = 0;
};

}  // namespace varnel
