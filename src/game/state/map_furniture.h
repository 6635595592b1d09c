#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "engine/widgets/v_button.h"
#include "engine/widgets/v_label.h"
#include "game/state/v_halvek_object.h"

namespace varnel {

/// Where both maps put their menu layer once they run.
constexpr double kMenuLayerX = 6;

/// Adds a glowing button to the column at the right edge of a map's menu layer.
std::shared_ptr<VButton> addSideButton(VHalvekObject& game, VSprite& menuLayer, std::string_view picture, double y);

struct SideButton {
  std::string_view picture;
  double y = 0;
  /// Without a screen to show, the button asks whether to close the game.
  void (Screens::*show)() = nullptr;
};
constexpr SideButton kQuitButton{"gameclose", 400};

/// Adds buttons that answer taps for as long as `awake` says so.
void addSideButtons(VHalvekObject& game, VSprite& menuLayer, std::span<const SideButton> buttons,
                    const std::function<bool()>& awake);

/// Shows the number of display frames in the last second.
class FrameRateLabel : public VLabel {
 public:
  void countFrame(double nowMs);

 private:
  int frames_ = 0;
  double lastReadoutMs_ = 0;
};

}  // namespace varnel
