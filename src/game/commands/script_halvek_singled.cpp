/*
 * Plays scripted actions in the open duel window. Each handler runs inside inDuel, which makes
 * sure that a duel and an open battle exist and turns a thrown Unplayable into a skipped
 * statement. Handlers that start a timed action first check everything that can fail, then call
 * beginAction, and only then touch the figures. Talking, showing and turning take effect without a
 * wait.
 */
#include "game/commands/script_halvek_singled.h"

#include <stdexcept>

#include <fmt/format.h>

#include "game/battle/flow/v_halvek_smap.h"
#include "game/windows/duel_action.h"
#include "game/windows/v_halvek_window.h"

namespace varnel {
namespace {

/// Many times the width of the panel, and still walked in well under a minute.
constexpr int kFarthestTiles = 100;

/// Why a statement cannot be played. It is thrown before anything has changed.
struct Unplayable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A hidden figure stands still, so the script cannot wait for it to walk or to finish a pose.
VHalvekCharacterS& figureIn(const VHalvekSingled& duel, int slot, bool mustBeShown = false) {
  const UnitPtr figure = duel.getChara(slot);
  if (!figure) throw Unplayable(fmt::format("the duel has no figure in slot {}", slot));
  if (mustBeShown && !figure->visible) throw Unplayable(fmt::format("the figure in slot {} is hidden", slot));
  return *figure;
}

// The distance may be negative, and both limits are allowed: -100 and 100 pass, 101 is refused.
int distanceOf(const Statement& statement) {
  const int tiles = statement.integer(1);
  if (tiles < -kFarthestTiles || tiles > kFarthestTiles) {
    throw Unplayable(fmt::format("a figure goes {} tiles at most", kFarthestTiles));
  }
  return tiles;
}

// Claims the duel for one action at a time. It has to follow the caller's other checks, because a
// statement that is refused later would already have begun its action.
void beginAction(VHalvekSingled& duel, const Statement& statement) {
  if (duel.actionPlays()) throw Unplayable("another action of the duel is still playing");
  duel.beginAction(statement);
}

Flow talk(VHalvekSingled& duel, const Statement& statement) {
  duel.setTalk(figureIn(duel, statement.integer(0)), statement.argument(1));
  return Flow::Continue;
}

Flow show(VHalvekSingled& duel, const Statement& statement) {
  figureIn(duel, statement.integer(0)).visible = statement.integer(1) != 0;
  return Flow::Continue;
}

Flow changeDir(VHalvekSingled& duel, const Statement& statement) {
  figureIn(duel, statement.integer(0))
      .setAction(statement.integer(1) == 0 ? UnitPose::MOVE_LEFT : UnitPose::MOVE_RIGHT);
  return Flow::Continue;
}

Flow walk(VHalvekSingled& duel, const Statement& statement) {
  // The script waits for this walk, so a hidden figure is refused here. Slide asks for no such
  // thing and also moves hidden figures.
  VHalvekCharacterS& figure = figureIn(duel, statement.integer(0), true);
  const int tiles = distanceOf(statement);
  beginAction(duel, statement);
  // The pose keeps the figure's facing, whatever the sign of the distance.
  figure.setAction(UnitPose::MOVE_DOWN + figure.direction);
  duel.move(figure, tiles);
  return Flow::Wait;
}

Flow slide(VHalvekSingled& duel, const Statement& statement) {
  VHalvekCharacterS& figure = figureIn(duel, statement.integer(0));
  const int tiles = distanceOf(statement);
  const int speed = statement.integer(2);
  // At a speed of 0 the figure would never cover its distance, and the waiting script would not go
  // on.
  if (speed <= 0) throw Unplayable("the speed is not above 0");
  beginAction(duel, statement);
  figure.setAction(UnitPose::MOVE_DOWN + figure.direction);
  duel.move2(figure, tiles, speed);
  return Flow::Wait;
}

// One handler serves the whole range of fighting actions, with the mode fixed in the operation
// table. The action itself tells whether it has a target and which of its figures it watches; just
// those must be visible.
template <DuelMode Mode>
Flow changeAction(VHalvekSingled& duel, const Statement& statement) {
  const DuelAction action{Mode, statement.integer(0), statement.integer(1)};
  figureIn(duel, action.nowChara, action.watchesActor());
  // Argument 1 names a slot only in modes with a target. In the others its value goes unchecked,
  // and the table allows them a single argument.
  if (action.hasTarget()) figureIn(duel, action.targetChara, action.watchesTarget());
  beginAction(duel, statement);
  action.play(duel);
  return Flow::Wait;
}

Flow result(VHalvekSingled& duel, const Statement& statement) {
  beginAction(duel, statement);
  duel.showResult(statement.integer(0));
  return Flow::Wait;
}

// Wraps a duel handler so that it fits the table of game operations. The locked battle stays in a
// local variable until the handler has returned.
template <Flow (*Play)(VHalvekSingled&, const Statement&)>
Flow inDuel(VHalvekObject& game, const Statement& statement) {
  const auto window = findDuelWindow(game);
  if (!window) return game.script.skip(statement, "no duel is open");
  // It is the battle's ticks that move the figures.
  const auto battle = game.sMap.lock();
  // An open duel window is not enough: without a running battle no ticks would come, and an action
  // that waits would never end.
  if (!battle || !battle->isOpen()) return game.script.skip(statement, "no battle is running");
  try {
    return Play(*window->windowSingled(), statement);
  } catch (const Unplayable& reason) {
    return game.script.skip(statement, reason.what());
  }
}

}  // namespace

Flow ScriptHalvekSingled::analysis(VHalvekObject& game, const Statement& statement) {
  static const GameOperations operations{
      {"HalvekSingled.talk", inDuel<talk>, {2}},
      {"HalvekSingled.show", inDuel<show>, {2}},
      {"HalvekSingled.changeDir", inDuel<changeDir>, {2}},
      {"HalvekSingled.move", inDuel<walk>, {2}},
      {"HalvekSingled.move2", inDuel<slide>, {3}},
      {"HalvekSingled.atkPrepare", inDuel<changeAction<DuelMode::ATKPREPARE>>, {1}},
      {"HalvekSingled.block", inDuel<changeAction<DuelMode::BLOCK>>, {1}},
      {"HalvekSingled.pant", inDuel<changeAction<DuelMode::PANT>>, {1}},
      {"HalvekSingled.killed", inDuel<changeAction<DuelMode::KILLED>>, {1}},
      {"HalvekSingled.atkBlock", inDuel<changeAction<DuelMode::ATKBLOCK>>, {2}},
      {"HalvekSingled.atkBlockMove", inDuel<changeAction<DuelMode::ATKBLOCKMOVE>>, {2}},
      {"HalvekSingled.atkHert", inDuel<changeAction<DuelMode::ATKHERT>>, {2}},
      {"HalvekSingled.atkHertFatal", inDuel<changeAction<DuelMode::ATKHERTFATAL>>, {2}},
      {"HalvekSingled.atkDodge", inDuel<changeAction<DuelMode::ATKDODGE>>, {2}},
      {"HalvekSingled.atkDodge2", inDuel<changeAction<DuelMode::ATKDODGE2>>, {2}},
      {"HalvekSingled.result", inDuel<result>, {1}},
  };
  return operations.run(game, statement);
}

}  // namespace varnel
