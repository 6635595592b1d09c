#pragma once

#include "game/windows/v_halvek_window.h"

namespace varnel {

/// The settings of speed and sound. They live in script variables, and so travel with every save.
class VHalvekWindwoSystem : public VHalvekWindow {
 public:
  using VHalvekWindow::VHalvekWindow;

  void showSet();

 private:
  struct Setting;

  void addSetting(const Setting& setting);
  void addCaption(std::string_view text, Point at, int size, Rgb colour);
};

}  // namespace varnel
