#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

#include "game/windows/v_halvek_window.h"

namespace varnel {

/// The five save slots.
class VHalvekWindwoArchive : public VHalvekWindow {
 public:
  static constexpr std::size_t kSlotCount = 5;

  using VHalvekWindow::VHalvekWindow;

  /// Mode "read" offers loading, "save" saving, and the empty mode both. Only in mode "save" does closing the window
  /// resume the script.
  void show(std::string_view mode);

 private:
  void showName(std::size_t slot, std::string_view saveName);
  void addSlotButton(std::string_view picture, Point at, Listener released);
  void readGame(std::size_t slot);
  void saveGame(std::size_t slot);

  std::array<std::shared_ptr<VLabel>, kSlotCount> systemArray_;
};

}  // namespace varnel
