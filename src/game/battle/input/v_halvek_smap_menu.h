#pragma once

#include <memory>
#include <optional>

#include "engine/widgets/v_button.h"
#include "game/battle/flow/v_halvek_smap.h"

namespace varnel {

class CommandMenu;

enum class MenuKind { Select, Ctrl, Strategy, Props };

/// Leads the player through the current unit's menus: at most one is open, and the cancel button steps back.
class VHalvekSMapMenu {
 public:
  explicit VHalvekSMapMenu(VHalvekSMap& battle) : battle_(battle) {}

  /// Takes over the cancel button of the column.
  void setCancelButton(std::shared_ptr<VButton> button);

  /// Makes the unit the current one, notes how it stands, and opens its menu.
  void select(const UnitPtr& unit);
  /// Puts the current unit back as it stood when it was selected, and opens its menu again.
  void returnFunction();

  /// Opens a menu for the current unit, in place of any other menu or aim.
  void addSMenu(MenuKind kind);
  /// Closes the menu, to let the player choose a target. The cancel button then leads back to `from`.
  void startAiming(Aim aim, MenuKind from);
  /// Closes the menu and hides the cancel button.
  void close();
  /// Also drops any range or aim.
  void abandonChoice();

  bool isOpen() const { return menu_ != nullptr; }
  void onMove(Point pointer);
  void onClick(Point tap);
  /// Moves the open menu along with the map.
  void travel(VCoordinate distance);

 private:
  struct Stance {
    VCoordinate pixel;
    UnitPose pose = UnitPose::DOWN;
  };

  std::shared_ptr<CommandMenu> build(MenuKind kind) const;
  void offerWayBack(std::optional<MenuKind> kind);

  VHalvekSMap& battle_;
  std::shared_ptr<CommandMenu> menu_;
  std::shared_ptr<VButton> cancelButton_;
  std::optional<MenuKind> wayBack_;
  Stance selected_;
};

}  // namespace varnel
