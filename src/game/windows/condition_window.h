#pragma once

#include <initializer_list>

#include "game/windows/v_halvek_window.h"

namespace varnel {

/// A battle's name, round, weather, and terms of victory and defeat.
class VHalvekWindwoCondition : public VHalvekWindow {
 public:
  using VHalvekWindow::VHalvekWindow;

  /// As a briefing, its one button starts the battle. With `clickMenu` the player has asked for it, and may end the
  /// round from here.
  void show(const VHalvekSMap& battle, bool clickMenu);

 private:
  struct Choice;

  void addButtonRow(std::initializer_list<Choice> choices);
};

}  // namespace varnel
