#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/widgets/v_button.h"
#include "engine/widgets/v_label.h"
#include "game/state/v_halvek_object.h"

namespace varnel {

/// Where both maps put their menu layer once they run.
constexpr double kMenuLayerX = 6;

/// Adds a glowing button to the column at the right edge of a map's menu layer.
std::shared_ptr<VButton> addSideButton(VHalvekObject& game, VSprite& menuLayer, std::string_view picture, double y);

/// Asks whether to close the game. If not, the script goes on with whatever was pending.
void askToQuit(VScript& script);

/// Shows the number of display frames in the last second.
class FrameRateLabel : public VLabel {
 public:
  void countFrame(double nowMs);

 private:
  int frames_ = 0;
  double lastReadoutMs_ = 0;
};

}  // namespace varnel
