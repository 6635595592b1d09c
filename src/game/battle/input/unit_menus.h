#pragma once

#include "game/battle/input/command_menu.h"

namespace varnel {

/// The menu of a unit that has been tapped.
class VHalvekSMapMenuSelect : public FixedMenu {
 public:
  explicit VHalvekSMapMenuSelect(VHalvekSMap& battle);

 private:
  static std::vector<Entry> entriesFor(const VHalvekCharacterS& unit);
};

/// The menu of an own unit that has moved, or has chosen to stay.
class VHalvekSMapMenuCtrl : public FixedMenu {
 public:
  explicit VHalvekSMapMenuCtrl(VHalvekSMap& battle);
};

/// The strategies that the current unit can cast now.
class VHalvekSMapMenuStrategy : public ListMenu {
 public:
  explicit VHalvekSMapMenuStrategy(VHalvekSMap& battle);
};

/// The party's consumables.
class VHalvekSMapMenuProps : public ListMenu {
 public:
  explicit VHalvekSMapMenuProps(VHalvekSMap& battle);
};

}  // namespace varnel
