/*
 * Keeps the one open menu, the battle's aim and the cancel button in step. Every change of menu
 * first passes through `close`, which also withdraws the way back, so a new way back has to be
 * offered after it. Selecting a unit stores its position and pose, and `returnFunction` restores
 * them to undo a move that was only tried out.
 */
#include "game/battle/input/v_halvek_smap_menu.h"

#include <utility>

#include "game/battle/input/unit_menus.h"

namespace varnel {

void VHalvekSMapMenu::setCancelButton(std::shared_ptr<VButton> button) {
  cancelButton_ = std::move(button);
  // The listener captures `this`, so this object must outlive the button's use of it. It reads
  // `wayBack_` when pressed, and passes the kind by value because `addSMenu` resets that field on
  // its way.
  cancelButton_->addEventListener(Event::POINTER_UP, [this] {
    if (wayBack_) addSMenu(*wayBack_);
  });
  offerWayBack(std::nullopt);
}

void VHalvekSMapMenu::offerWayBack(std::optional<MenuKind> kind) {
  wayBack_ = kind;
  if (cancelButton_) cancelButton_->visible = kind.has_value();
}

void VHalvekSMapMenu::select(const UnitPtr& unit) {
  // The unit must be current before `returnFunction` reads it. Restoring the stance noted just now
  // changes nothing, so only the opening of the menu has an effect here.
  battle_.game.charaSNow = unit;
  selected_ = {unit->xy(), unit->action()};
  returnFunction();
}

void VHalvekSMapMenu::returnFunction() {
  VHalvekCharacterS& unit = *battle_.game.charaSNow;
  unit.placeAt(selected_.pixel);
  unit.setAction(selected_.pose);
  addSMenu(MenuKind::Select);
}

std::shared_ptr<CommandMenu> VHalvekSMapMenu::build(MenuKind kind) const {
  switch (kind) {
    case MenuKind::Select: return std::make_shared<VHalvekSMapMenuSelect>(battle_);
    case MenuKind::Ctrl: return std::make_shared<VHalvekSMapMenuCtrl>(battle_);
    case MenuKind::Strategy: return std::make_shared<VHalvekSMapMenuStrategy>(battle_);
    case MenuKind::Props: break;
  }
  return std::make_shared<VHalvekSMapMenuProps>(battle_);
}

void VHalvekSMapMenu::addSMenu(MenuKind kind) {
  abandonChoice();
  menu_ = build(kind);
  battle_.menuLayer->addChild(menu_);
  // The first two menus offer no way back through this button.
  if (kind == MenuKind::Strategy || kind == MenuKind::Props) offerWayBack(MenuKind::Ctrl);
}

void VHalvekSMapMenu::startAiming(Aim aim, MenuKind from) {
  close();
  battle_.aim = std::move(aim);
  offerWayBack(from);
}

void VHalvekSMapMenu::close() {
  // `menu_` is already null while the menu is being removed, and the local pointer keeps the menu
  // alive until that is done.
  if (const auto menu = std::exchange(menu_, nullptr)) menu->removeFromParent();
  offerWayBack(std::nullopt);
}

void VHalvekSMapMenu::abandonChoice() {
  close();
  battle_.aim = {};
}

void VHalvekSMapMenu::onMove(Point pointer) {
  if (menu_) menu_->onMove(pointer);
}

void VHalvekSMapMenu::onClick(Point tap) {
  if (menu_) menu_->onClick(tap);
}

void VHalvekSMapMenu::travel(VCoordinate distance) {
  if (menu_) menu_->travel(distance);
}

}  // namespace varnel
