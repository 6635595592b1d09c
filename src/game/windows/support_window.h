#pragma once

#include "game/windows/v_halvek_window.h"

namespace varnel {

/// Tells the player how to support the engine's author.
class VHalvekWindwoSupport : public VHalvekWindow {
 public:
  using VHalvekWindow::VHalvekWindow;

  void show();
};

}  // namespace varnel
