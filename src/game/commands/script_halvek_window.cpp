/*
 * Changes the party's goods and the scene's title, and opens the windows that a script asks for.
 * Plain changes let the script run on, while most windows make it wait. The duel is the exception:
 * its window opens and the script continues, so that later commands can play it, until closeDuel
 * takes it away.
 */
#include "game/commands/script_halvek_window.h"

#include <fmt/format.h>

#include "game/battle/flow/v_halvek_smap.h"
#include "game/windows/archive_window.h"
#include "game/windows/condition_window.h"
#include "game/windows/settings_window.h"
#include "game/windows/shop_window.h"
#include "game/windows/support_window.h"

namespace varnel {
namespace {

Flow setTitle(VHalvekObject& game, const Statement& statement) {
  game.rMapTitle = statement.argument(0);
  return Flow::Continue;
}

Flow giveMoney(VHalvekObject& game, const Statement& statement) {
  // The sum is formed as a double, because two large ints could overflow before toInteger sees
  // them. A negative argument takes money away: 500 and -200 give 300.
  game.money = toInteger(static_cast<double>(game.money) + statement.integer(0));
  return Flow::Continue;
}

Flow giveProps(VHalvekObject& game, const Statement& statement) {
  addProps(game.propsList, statement.argument(0));
  return Flow::Continue;
}

Flow giveItem(VHalvekObject& game, const Statement& statement) {
  game.addItem(statement.argument(0), statement.argument(1));
  return Flow::Continue;
}

Flow openSortie(VHalvekObject& game, const Statement& statement) {
  openWindow(game, &VHalvekWindow::preWar, statement);
  return Flow::Wait;
}

Flow openBriefing(VHalvekObject& game, const Statement& statement) {
  const auto battle = game.sMap.lock();
  if (!battle) return game.script.skip(statement, "no battle is running");
  // The condition is stored before the window opens, since the window is given the battle that
  // holds it.
  battle->condition = statement.arguments;
  openWindow(game, &VHalvekWindwoCondition::show, *battle, false);
  return Flow::Wait;
}

Flow openShop(VHalvekObject& game, const Statement& statement) {
  openWindow(game, &VHalvekWindwoShop::show, statement);
  return Flow::Wait;
}

Flow openMessage(VHalvekObject& game, const Statement& statement) {
  // Only the exact text 1 in the second argument turns the flag on.
  openWindow(game, &VHalvekWindow::setMsg, statement.argument(0), statement.argument(1) == "1", statement.integer(2));
  return Flow::Wait;
}

/// A second who is missing leaves a slot empty. Without both duellists there is no duel.
Flow openDuel(VHalvekObject& game, const Statement& statement) {
  const auto battle = game.sMap.lock();
  if (!battle) return game.script.skip(statement, "no battle is running");

  VHalvekSingled::Officers officers;
  // The duellists take the first slots and the seconds the rest. Officers are gathered in full
  // before the window opens, so a missing duellist leaves nothing half open.
  for (std::size_t slot = 0; slot < officers.size(); ++slot) {
    const bool isDuellist = slot < VHalvekSingled::kMainSlotCount;
    const int index = statement.integer(slot);
    // For a second, an index of 0 or less means that nobody stands there, and the slot stays empty
    // without a report. For a duellist, 0 is looked up like any other index.
    if (!isDuellist && index <= 0) continue;
    if (const UnitPtr unit = battle->getCharacterS(index)) {
      officers[slot] = unit->member;
      if (isDuellist) {
        game.checkPicture(statement, std::to_string(unit->member->index), VHalvekObject::OfficerPicture::Face,
                          unit->member->face);
      }
      continue;
    }
    game.script.skip(statement, fmt::format("the battle has no unit {}", index));
    // A second who is not found is reported and the loop goes on; a missing duellist ends the
    // command here.
    if (isDuellist) return Flow::Continue;
  }
  openWindow(game, &VHalvekWindow::singled, officers);
  return Flow::Continue;
}

/// A message shown during the duel has taken its place as the current window, and must not keep it open for ever.
Flow closeDuel(VHalvekObject& game, const Statement& /*statement*/) {
  auto window = game.window.lock();
  // The current window is used only while it still has a parent. If it is gone or detached, the
  // duel window is searched for instead, and if that is missing too, nothing happens.
  if (!window || !window->parent()) window = findDuelWindow(game);
  if (window) window->removeFromParent();
  return Flow::Continue;
}

Flow openSystem(VHalvekObject& game, const Statement& statement) {
  // Blanks alone are no argument, so they name no mode, as empty brackets do.
  const std::string kind = statement.givesNoArgument() ? "" : statement.argument(0);
  if (kind == "set") {
    openWindow(game, &VHalvekWindwoSystem::showSet);
  } else if (kind == "support") {
    openWindow(game, &VHalvekWindwoSupport::show);
  } else {
    // Any other word, and the empty one, goes to the archive window as its mode.
    openWindow(game, &VHalvekWindwoArchive::show, kind);
  }
  return Flow::Wait;
}

}  // namespace

Flow ScriptHalvekWindow::analysis(VHalvekObject& game, const Statement& statement) {
  static const GameOperations operations{
      {"HalvekWindow.title", setTitle, {1, Arguments::kAny}},
      {"HalvekWindow.addMoney", giveMoney, {1}},
      {"HalvekWindow.addProps", giveProps, {1}},
      {"HalvekWindow.addItem", giveItem, {2}},
      {"HalvekWindow.preWar", openSortie, {1, Arguments::kAny}},
      {"HalvekWindow.setCondition", openBriefing, {3}},
      {"HalvekWindow.shop", openShop, {0}},
      {"HalvekWindow.msg", openMessage, {2, 3}},
      {"HalvekWindow.singled", openDuel, {2, 6}},
      {"HalvekWindow.singledend", closeDuel, {0}},
      {"HalvekWindow.system", openSystem, {0, 1}},
  };
  return operations.run(game, statement);
}

}  // namespace varnel
