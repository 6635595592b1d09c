/*
 * Defines the menus of the current unit and what their rows do. The select menu leads to a
 * movement range or, for a unit that stays put, to the command menu, which in turn leads to
 * aiming, to the two lists or to the end of the unit's action. Choosing a target is left to the
 * aim, which startAiming() receives along with a menu kind. Only stop() hands control to the turn
 * machine from here.
 */
#include "game/battle/input/unit_menus.h"

#include <utility>

#include "game/battle/flow/v_halvek_smap_method.h"
#include "game/battle/input/v_halvek_smap_menu.h"
#include "game/battle/rules/v_halvek_calculate.h"
#include "game/battle/rules/v_halvek_star_s.h"

namespace varnel {
namespace {

constexpr int kStrategyListWidth = 115;
constexpr int kPropsListWidth = 125;
constexpr double kCountX = 100;

void showRange(VHalvekSMap& battle) {
  const VHalvekCharacterS& unit = *battle.game.charaSNow;
  // The range is worked out for the battlefield as it stands now and kept in the aim, not computed
  // anew at the tap.
  VStarQuery::Route range = battle.sStarQuery->makePath(unit.combatant(), battle.battlefield());
  // A tap on the range is the only way on from here.
  if (range.empty()) range.push_back(unit.location());
  battle.sMenu->close();
  battle.aim.roadList = std::move(range);
}

void showProfile(VHalvekSMap& battle) {
  battle.sMenu->close();
  battle.game.screens.showUnitProfile();
}

void stay(VHalvekSMap& battle) { battle.sMenu->addSMenu(MenuKind::Ctrl); }

void dismiss(VHalvekSMap& battle) { battle.sMenu->close(); }

void aimAttack(VHalvekSMap& battle) {
  const ArmsEntry& arms = battle.game.charaSNow->member->armsEntry();
  battle.sMenu->startAiming({.attack = Aim::Attack{arms.rangeAttack, arms.rangeAttackTarget}}, MenuKind::Ctrl);
}

void listStrategies(VHalvekSMap& battle) { battle.sMenu->addSMenu(MenuKind::Strategy); }

void listProps(VHalvekSMap& battle) { battle.sMenu->addSMenu(MenuKind::Props); }

/// The unit stands facing the way of its last step. One that pants goes on panting.
void stop(VHalvekSMap& battle) {
  battle.sMenu->close();
  VHalvekCharacterS& unit = *battle.game.charaSNow;
  // Only the four walking poses are changed: the row shown gives the heading, which is added to
  // the first standing pose. Other poses stay.
  if (isOneOfFour(unit.action(), UnitPose::MOVE_DOWN)) {
    unit.setAction(UnitPose::DOWN + headingOf(unit.animation.rowIndex()));
  }
  // The unit is marked as done before the turn machine is asked, since that decides what follows
  // from who has acted. The call comes last because it may end the battle.
  unit.action_mode = ActionMode::MODE_STOP;
  unit.finishAction();
  VHalvekSMapMethod::checkCharacterSOver(battle, unit.belong);
}

void undoMove(VHalvekSMap& battle) { battle.sMenu->returnFunction(); }

void aimStrategy(VHalvekSMap& battle, const StrategyEntry& strategy) {
  // Weather is tested at the tap and not when the list is built, so a strategy it forbids is still
  // listed. A refusal leaves the list open for another choice.
  if (weatherAllows(battle.weatherIndex, writtenType(strategy))) {
    battle.sMenu->startAiming({.strategy = strategy}, MenuKind::Strategy);
  } else {
    battle.game.screens.showRefusal("此天气无法使用");
  }
}

}  // namespace

VHalvekSMapMenuSelect::VHalvekSMapMenuSelect(VHalvekSMap& battle)
    : FixedMenu(battle, entriesFor(*battle.game.charaSNow)) {
  // The base class has already placed the menu by the camera as it was. As the view moves,
  // MapInput::moveView() carries the menu along.
  battle.camera.centreOn(battle.game.charaSNow->xy());
}

std::vector<FixedMenu::Entry> VHalvekSMapMenuSelect::entriesFor(const VHalvekCharacterS& unit) {
  const Entry profile{"武将情报", "menu_icon_chara.png", showProfile};
  const Entry cancel{"行动取消", "menu_icon_cancel.png", dismiss};
  // A unit of another side, or one that has acted, can only be looked at.
  if (unit.belong != BELONG_SELF || unit.isDone()) return {profile, cancel};
  return {{"武将移动", "menu_icon_move.png", showRange}, profile, {"原地待命", "menu_icon_stop.png", stay}, cancel};
}

VHalvekSMapMenuCtrl::VHalvekSMapMenuCtrl(VHalvekSMap& battle)
    : FixedMenu(battle, {
                            {"攻击", "menu_icon_attack.png", aimAttack},
                            {"策略", "menu_icon_strategy.png", listStrategies},
                            {"道具", "menu_icon_burden.png", listProps},
                            {"停止", "menu_icon_stop.png", stop},
                            {"取消", "menu_icon_cancel.png", undoMove},
                        }) {}

VHalvekSMapMenuStrategy::VHalvekSMapMenuStrategy(VHalvekSMap& battle) : ListMenu(battle, kStrategyListWidth) {
  VHalvekObject& game = battle.game;
  const VHalvekMember& officer = *game.charaSNow->member;
  for (const ArmsEntry::Learned& learned : officer.armsEntry().strategyList) {
    const StrategyEntry& strategy = game.tables.strategy[learned.strategy];
    // The list holds just what this officer can cast now, so it may be empty. The row's action
    // copies the entry, although `strategy` is a reference here.
    if (!canCast(officer, learned, strategy)) continue;
    addListRow(strategy.name, game.pictures.meff(strategy.icon),
               [&battle, strategy] { aimStrategy(battle, strategy); });
  }
}

VHalvekSMapMenuProps::VHalvekSMapMenuProps(VHalvekSMap& battle) : ListMenu(battle, kPropsListWidth) {
  VHalvekObject& game = battle.game;
  for (const PropsRecord& record : game.propsList) {
    // A record may stay in the list with none left, and it gets no row.
    if (record.num == 0) continue;
    const Aim::Props props{toInteger(record.index), game.tables.props[record.index]};
    addListRow(props.entry.name, game.pictures.item(props.entry.icon),
               [&battle, props] { battle.sMenu->startAiming({.props = props}, MenuKind::Props); });
    // This has to follow addListRow(), since the count goes on the row added last. Without a
    // column width it starts at x 100 instead of being centred.
    addRowLabel(std::to_string(record.num), kCountX);
  }
}

}  // namespace varnel
