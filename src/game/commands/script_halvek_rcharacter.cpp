/*
 * Carries out script commands on the walkers of the running field map. The entry point looks the
 * operation up in a table, sets up the argument check and hands the locked map to a small handler.
 * Handlers that look a walker up change nothing when it is missing, and the script runs on. Only
 * moveTo can make the script wait, and then the walker's arrival resumes it.
 */
#include "game/commands/script_halvek_rcharacter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/v_event.h"
#include "game/field/v_halvek_rmap.h"

namespace varnel {
namespace {

using Walker = VHalvekCharacterR;

Flow add(VHalvekRMap& map, const Statement& statement) {
  map.addCharacter(statement);
  return Flow::Continue;
}

Flow remove(VHalvekRMap& map, const Statement& statement) {
  map.removeCharacter(toInteger(statement.argumentText));
  return Flow::Continue;
}

Flow changeAction(VHalvekRMap& map, const Statement& statement) {
  if (const WalkerPtr walker = map.getCharacterR(statement.integer(0))) walker->setAction(statement.integer(1));
  return Flow::Continue;
}

// The four facings are diagonals, so both axes count: a walker at (5, 5) turns LEFT towards (3, 2)
// and DOWN towards (3, 8). Equal coordinates count as not left and not above.
Flow changeDirection(VHalvekRMap& map, const Statement& statement) {
  const WalkerPtr walker = map.getCharacterR(statement.integer(0));
  const WalkerPtr other = map.getCharacterR(statement.integer(1));
  if (!walker || !other) return Flow::Continue;
  const bool toTheLeft = walker->x > other->x;
  if (walker->y > other->y) {
    walker->setAction(toTheLeft ? Walker::LEFT : Walker::UP);
  } else {
    walker->setAction(toTheLeft ? Walker::DOWN : Walker::RIGHT);
  }
  return Flow::Continue;
}

/// So many nodes along a diagonal, or as far along it as the grid goes.
std::optional<VCoordinate> nodeAhead(const VHalvekRMap& map, const Walker& walker, int direction, int nodes) {
  constexpr std::array<Point, 4> kSteps{{{-1, 1}, {-1, -1}, {1, -1}, {1, 1}}};
  // The direction comes from the script and indexes kSteps, so it is checked before use.
  if (direction < Walker::DOWN || direction > Walker::RIGHT || !map.rStarQuery) return std::nullopt;
  const Point step = kSteps[direction];
  const Point from = walker.xy().point();
  const Point aim{std::trunc(from.x / kNodeSpacing + nodes * step.x),
                  std::trunc(from.y / kNodeSpacing + nodes * step.y)};
  // The overshoot is the farthest that either axis lies outside the grid. Both axes go back by
  // that much, which keeps the aim on its diagonal: on a grid 10 wide, an aim of (12, 5) with step
  // (1, 1) becomes (9, 2).
  const double overshoot =
      std::max({0.0, -aim.x, -aim.y, aim.x - (map.rStarQuery->width() - 1), aim.y - (map.rStarQuery->height() - 1)});
  // A negative count walks against the step, so the way back has the opposite sign.
  const double back = nodes < 0 ? -overshoot : overshoot;
  return VCoordinate::of({aim.x - back * step.x, aim.y - back * step.y});
}

Flow moveTo(VHalvekRMap& map, const Statement& statement) {
  const WalkerPtr walker = map.getCharacterR(statement.integer(1));
  if (!walker) return Flow::Continue;
  const std::optional<VCoordinate> target = statement.integer(0) == 0
                                                ? nodeAhead(map, *walker, statement.integer(2), statement.integer(3))
                                                : statement.coordinate(2);
  if (!target) return Flow::Continue;
  map.sendTo(*walker, *target);

  // Walkers that are sent one after another set off together.
  VScript& script = map.game.script;
  // Only the last of a run of moveTo lines waits, so the script resumes when that walker arrives,
  // even if others are still walking.
  if (!script.lineList.empty() && VString::contains(script.lineList.front(), "HalvekRCharacter.moveTo"))
    return Flow::Continue;
  walker->addEventListener(VEvent::CHARACTER_MOVE_COMPLETE, script.resumer(), {.once = true});
  return Flow::Wait;
}

}  // namespace

Flow ScriptHalvekRCharacter::analysis(VHalvekObject& game, const Statement& statement) {
  static const OperationsOn<VHalvekRMap> operations{
      {"HalvekRCharacter.add", add, {5, 6}},
      {"HalvekRCharacter.remove", remove, {1}},
      {"HalvekRCharacter.changeAction", changeAction, {2}},
      {"HalvekRCharacter.changeDirection", changeDirection, {2}},
      {"HalvekRCharacter.moveTo", moveTo, {4}},
  };
  const auto* operation = operations.find(statement);
  if (!operation) return game.halt(statement, "no such operation");
  const ArgumentsCheck check(game.script, statement, operation->arguments);
  const auto map = game.rMap.lock();
  return map ? operation->handler(*map, statement) : game.script.skip(statement, "no field scene is running");
}

}  // namespace varnel
