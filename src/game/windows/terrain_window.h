#pragma once

#include "game/windows/v_halvek_window.h"

namespace varnel {

/// Shows a battle tile, its terrain's name, and the elements that can be cast onto it. Any tap closes it.
class VHalvekWindwoTerrain : public VHalvekWindow {
 public:
  using VHalvekWindow::VHalvekWindow;

  /// `tap` is a point of the battle view.
  void show(const VHalvekSMap& battle, VCoordinate tap);
};

}  // namespace varnel
