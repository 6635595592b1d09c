/*
 * Turns a statement of the battle script into a trigger, chosen by the operation's name. The units
 * it names are looked up once, here, and the trigger holds on to them; its condition is kept as
 * text for the later checks.
 */
#include "game/battle/flow/trigger.h"

#include <utility>

#include "game/battle/flow/v_halvek_smap.h"

namespace varnel {
namespace {

std::optional<int> numberOrAny(const Statement& statement, std::size_t position) {
  // With "-" and 3 as arguments, a round trigger matches every side in round 3.
  return statement.argument(position) == "-" ? std::nullopt : std::optional(statement.integer(position));
}

/// Two different units, also when both indexes are the same.
std::optional<Trigger::Adjacent> findPair(const VHalvekSMap& battle, int firstIndex, int secondIndex) {
  const UnitPtr first = battle.getCharacterS(firstIndex);
  if (!first) return std::nullopt;
  for (const UnitPtr& second : battle.units()) {
    if (second != first && second->index() == secondIndex) return Trigger::Adjacent{first, second};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Trigger> Trigger::read(const VHalvekSMap& battle, const Statement& statement) {
  const auto withCondition = [&](Kind kind, std::size_t position) {
    // `position` is where the condition would stand. A belong and one coordinate fill places 0 to
    // 2, so with only three arguments place 3 is missing, and the trigger is marked as lacking its
    // condition.
    return Trigger{std::move(kind), statement.argument(position), statement, position >= statement.arguments.size()};
  };
  const std::string& type = statement.operation;
  const int first = statement.integer(0);
  const UnitPtr unit = battle.getCharacterS(first);

  if (type == "HalvekSCharacter.atCoordinate" && unit) {
    // An unset condition counts as fulfilled, unlike one left off.
    return Trigger{AtCoordinate{unit, statement.coordinate(1)}, std::nullopt, statement};
  }
  if (type == "HalvekSCharacter.atBelongCoordinate") {
    return withCondition(AtBelongCoordinate{first, statement.coordinate(1)}, 3);
  }
  if (type == "HalvekSCharacter.atBelongCoordinates") {
    return withCondition(AtBelongCoordinates{first, statement.coordinate(1), statement.coordinate(3)}, 5);
  }
  if (type == "HalvekSCharacter.adjacent") {
    if (const auto pair = findPair(battle, first, statement.integer(1))) return withCondition(*pair, 2);
  }
  if (type == "HalvekSCharacter.atRound") {
    return withCondition(AtRound{numberOrAny(statement, 0), numberOrAny(statement, 1)}, 2);
  }
  if (type == "HalvekSCharacter.checkHp" && unit) {
    return withCondition(CheckHp{unit, statement.argument(1), statement.argument(2)}, 3);
  }
  return std::nullopt;
}

}  // namespace varnel
