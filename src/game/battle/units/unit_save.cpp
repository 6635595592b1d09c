/*
 * Writes a battle unit as a `charas` element and builds it again from one. `getSaveData` and
 * `restoreUnit` must agree on the element names. The caller of `restoreUnit` supplies the officer,
 * whose element `savedOfficer` finds among the children. Targets, paths and pending callbacks are
 * not written, so `restoreUnit` ends by putting a unit caught in mid-action back into a resting
 * pose.
 */
#include "game/battle/units/unit_save.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/core/v_string.h"
#include "platform/io/data_error.h"

namespace varnel {
namespace {

// Indexed by status kind and used both to write and to read, so a changed spelling would no longer
// match the saves already made.
constexpr std::array<std::string_view, kStatusCount> kStatusNames{
    "chaos", "fixed", "poison", "stategy", "attack", "spirit", "defense", "breakout", "morale", "move", "noatk"};

/// In the order of `ActionMode`.
constexpr std::array<std::string_view, 7> kModeNames{"null", "", "stop", "attack", "breakout", "strategy_attack",
                                                     "props"};

ActionMode modeNamed(std::string_view name) {
  const auto found = std::ranges::find(kModeNames, name);
  return found == kModeNames.end() ? ActionMode::MODE_NONE : static_cast<ActionMode>(found - kModeNames.begin());
}

// Three fields joined by commas: an active status that is no affliction, with counter 2 and amount
// 15, becomes `1,2,15`, while an affliction ends in its sign.
std::string statusText(const Status& status, int kind) {
  return fmt::format("{:d},{},{}", status.active, status.counter,
                     isAffliction(kind) ? status.sign : std::to_string(status.amount));
}

void readStatus(std::string_view text, int kind, Status& status) {
  const std::vector<std::string> triple = VString::split(text, ",");
  // A short entry leaves the status as the new unit has it.
  if (triple.size() < 3) return;
  status.active = toInteger(triple[0]) != 0;
  status.counter = toInteger(triple[1]);
  if (isAffliction(kind)) {
    status.sign = triple[2];
  } else {
    status.amount = toInteger(triple[2]);
  }
}

/// A unit that has only struck back keeps the state "attack", but in the pose of one that waits for its phase.
bool wasAtWork(const VHalvekCharacterS& unit) {
  if (unit.action_mode == ActionMode::MODE_ATTACK) {
    return !isOneOfFour(unit.action(), UnitPose::MOVE_DOWN) && unit.action() != UnitPose::PANT;
  }
  // Counts on the order of `ActionMode`: winding up, casting and using an item all come after
  // `MODE_ATTACK`.
  return unit.action_mode > ActionMode::MODE_ATTACK;
}

bool isPassingPose(UnitPose pose) {
  return isOneOfFour(pose, UnitPose::ATK_DOWN) || pose == UnitPose::HERT || pose == UnitPose::UPGRADE ||
         pose == UnitPose::DIE;
}

/// Nothing of the action that the save interrupted comes back, so nothing would ever end its state and its poses.
void dropInterruptedAction(VHalvekCharacterS& unit, Heading savedDirection) {
  // A unit at work loses its mode and can act again. One merely caught in a passing pose, such as
  // `HERT`, keeps its mode, so `MODE_STOP` still leads to the standing pose below.
  if (wasAtWork(unit)) {
    unit.action_mode = ActionMode::MODE_NONE;
  } else if (!unit.visible || !isPassingPose(unit.action())) {
    return;
  }
  // `setAction` has turned the unit to the pose's heading: `ATK_LEFT` is row 9, and 9 & 3 is 1,
  // `Left`. The saved direction has to return before `takeRestingPose` reads it.
  unit.direction = savedDirection;
  unit.takeRestingPose();
}

}  // namespace

XmlElement getSaveData(const VHalvekCharacterS& unit) {
  XmlElement charas{"charas"};
  const auto write = [&](const char* name, int value) { charas.append(name, std::to_string(value)); };
  write("index", unit.index());
  write("belong", unit.belong);
  charas.append("visible", unit.visible ? "true" : "false");
  write("mode", unit.mode);
  write("direction", static_cast<int>(unit.direction));
  charas.append("action_mode", std::string(kModeNames[static_cast<std::size_t>(unit.action_mode)]));
  write("x", unit.xy().x);
  write("y", unit.xy().y);
  // Stored as the row number, so inserting or moving a `UnitPose` changes what existing saves
  // mean.
  write("action", static_cast<int>(unit.action()));
  write("command", unit.command);

  XmlElement& statuses = charas.append("status");
  for (int kind = 0; kind < kStatusCount; ++kind) {
    statuses.append(std::string(kStatusNames[kind]), statusText(unit.statusArray[kind], kind));
  }
  charas.children.push_back(unit.member->data());
  return charas;
}

const XmlElement& savedOfficer(const XmlElement& charas) {
  // The element is named by the officer's number as a script wrote it, which need not be the way `index` spells it.
  const auto found =
      std::ranges::find_if(charas.children, [](const XmlElement& child) { return child.name.starts_with("peo"); });
  if (found == charas.children.end()) throw DataError("a unit of the battle has no officer");
  return *found;
}

Belong savedSide(const XmlElement& charas) {
  const int side = toInteger(charas["belong"].text);
  return side == BELONG_SELF || side == BELONG_FRIEND ? static_cast<Belong>(side) : BELONG_ENEMY;
}

UnitPtr restoreUnit(VHalvekObject& game, const XmlElement& charas, MemberPtr officer) {
  const auto integer = [&](std::string_view name) { return toInteger(charas[name].text); };
  const Heading direction = headingOf(integer("direction"));
  auto unit = std::make_shared<VHalvekCharacterS>(game, std::move(officer), savedSide(charas), direction,
                                                  static_cast<Command>(integer("command")));
  // The division drops the part of a tile that an interrupted step had covered.
  unit->placeAt(VCoordinate{integer("x"), integer("y")} / kTileSize * kTileSize);
  unit->visible = charas["visible"].text == "true";
  unit->mode = static_cast<VAnimation::Mode>(integer("mode"));
  unit->setAction(static_cast<UnitPose>(integer("action")));
  unit->action_mode = modeNamed(charas["action_mode"].text);
  for (int kind = 0; kind < kStatusCount; ++kind) {
    readStatus(charas["status"][kStatusNames[kind]].text, kind, unit->statusArray[kind]);
  }
  // Comes last, because it judges by the pose, mode and visibility restored above.
  dropInterruptedAction(*unit, direction);
  return unit;
}

}  // namespace varnel
