/*
 * Carries out script commands on the units of the running battle. Units are found by index, by
 * position in our list or by side and rectangle, and the same handlers serve several of these
 * ways. Commands that take time return Flow::Wait and leave behind a callback that resumes the
 * script; the others return Flow::Continue. A handler must therefore not wait on a path where
 * nothing was started.
 */
#include "game/commands/script_halvek_scharacter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "game/battle/flow/battle_operations.h"
#include "game/battle/rules/v_halvek_star_s.h"
#include "game/battle/units/skill_step.h"

namespace varnel {
namespace {

constexpr int kShowTicks = 20;
constexpr int kHaste = 2;

/// The two ways in which a command names its unit.
using Finder = UnitPtr (*)(const VHalvekSMap& battle, int number);

UnitPtr byIndex(const VHalvekSMap& battle, int index) { return battle.getCharacterS(index); }

// A position outside our list gives null, which callers treat as a missing unit.
UnitPtr byPosition(const VHalvekSMap& battle, int position) {
  return position >= 0 && position < std::ssize(battle.ourlist) ? battle.ourlist[position] : nullptr;
}

/// The shown units of the side in the first argument, within the four arguments from `corners` on.
UnitList inRectangle(const VHalvekSMap& battle, const Statement& statement, std::size_t corners) {
  // The rectangle is given by two corner coordinates of two arguments each: changeRect passes 3
  // and so reads arguments 3 to 6, while outRect passes 1 and reads 1 to 4.
  UnitList units = battle.side(static_cast<Belong>(statement.integer(0)));
  std::erase_if(units, [&](const UnitPtr& unit) {
    return !unit->visible ||
           !isWithin(unit->location(), statement.coordinate(corners), statement.coordinate(corners + 2));
  });
  return units;
}

void pantIfExhausted(VHalvekCharacterS& unit) {
  if (unit.isExhausted()) unit.selectPose(UnitPose::PANT);
}

/// Along the axis on which the other lies farther away; up or down where they are equal.
Heading headingToFace(Point from, Point to) {
  // From (2, 2), a target at (5, 3) differs more sideways and is passed on as it is. A target at
  // (3, 5) becomes (2, 5), so that headingTowards sees a vertical difference alone.
  const bool sideways = std::abs(to.x - from.x) > std::abs(to.y - from.y);
  return headingTowards(from, sideways ? to : Point{from.x, to.y});
}

Flow changeDirection(VHalvekSMap& battle, const Statement& statement) {
  const UnitPtr unit = byIndex(battle, statement.integer(0));
  const UnitPtr other = byIndex(battle, statement.integer(2));
  // Argument 1 decides how argument 2 is read: as the index of the unit to face, or, if it is 0,
  // as a heading. A missing other unit matters only in the first case.
  const bool toOther = statement.integer(1) != 0;
  if (!unit || (toOther && !other)) return Flow::Continue;
  unit->setAction(UnitPose::MOVE_DOWN +
                  (toOther ? headingToFace(unit->position(), other->position()) : headingOf(statement.integer(2))));
  // This comes after setAction, which would otherwise replace the panting pose.
  pantIfExhausted(*unit);
  return Flow::Continue;
}

/// Returns the effect that shows the change, if it has one.
std::optional<int> changeStatus(VHalvekCharacterS& unit, std::string_view name) {
  StatusArray& statuses = unit.statusArray;
  // These three have no effect to show, so they run through to the empty result at the end, as
  // does an unknown name.
  if (name == "chaos") statuses[STATUS_CHAOS].set();
  if (name == "fixed") statuses[STATUS_FIXED].set();
  if (name == "poison") statuses[STATUS_POISON].set();

  // The sign lets one branch serve both directions: attack_down stores the same fifth of the
  // officer's attack as attack_up, but negative.
  const int sign = name.ends_with("_down") ? -1 : 1;
  if (name == "attack_up" || name == "attack_down") {
    statuses[STATUS_ATTACK].set(sign * fifthOf(unit.member->attack()));
    return kAttackChangeEffect;
  }
  if (name == "defense_up" || name == "defense_down") {
    statuses[STATUS_DEFENSE].set(sign * fifthOf(unit.member->defense()));
    return kDefenseChangeEffect;
  }
  if (name == "move_up") {
    statuses[STATUS_MOVE].set(kHaste);
    return kMoveChangeEffect;
  }
  return std::nullopt;
}

void changeTroops(VHalvekCharacterS& unit, int change) {
  VHalvekMember& officer = *unit.member;
  // The sum is formed as a double, so a huge change cannot overflow an int. The floor of 1 means
  // that this command cannot empty a unit: 30 troops with a change of -50 end at 1, and 80 with
  // +50 end at 100 if that is the maximum.
  officer.troops = toInteger(std::min<double>(std::max(1.0, 1.0 * officer.troops + change), officer.maxTroops()));
  pantIfExhausted(unit);
}

/// The script waits for the first effect, if there is one.
Flow changeUnits(VHalvekSMap& battle, const UnitList& units, const Statement& statement) {
  const std::string& kind = statement.argument(1);
  Flow flow = Flow::Continue;
  for (const UnitPtr& unit : units) {
    if (kind == "hp") changeTroops(*unit, statement.integer(2));
    if (kind == "command") unit->command = static_cast<Command>(statement.integer(2));
    if (kind != "status") continue;
    if (const std::optional<int> effect = changeStatus(*unit, statement.argument(2))) {
      // The flow doubles as a marker for the first effect. With three units under attack_up, the
      // first effect gets the resumer and the other two get null, so the script is resumed once
      // and not three times.
      battle.showEffect(*unit, *effect, flow == Flow::Continue ? battle.game.script.resumer() : nullptr);
      flow = Flow::Wait;
    }
  }
  return flow;
}

Flow change(VHalvekSMap& battle, const Statement& statement) {
  const UnitPtr unit = byIndex(battle, statement.integer(0));
  // Raising movement works through changeRect alone; for a single unit the command does nothing.
  const bool onlyForRectangles = statement.argument(1) == "status" && statement.argument(2) == "move_up";
  return unit && !onlyForRectangles ? changeUnits(battle, {unit}, statement) : Flow::Continue;
}

Flow changeRect(VHalvekSMap& battle, const Statement& statement) {
  return changeUnits(battle, inRectangle(battle, statement, 3), statement);
}

// Ties the word that a script writes to a pose. For poses with a variant per direction, the table
// holds the DOWN variant as the base.
struct ScriptedPose {
  std::string_view name;
  UnitPose pose;
  /// The unit stays in it, instead of going back to the pose before.
  bool held = false;
};

constexpr std::array<ScriptedPose, 8> kScriptedPoses{{
    {"ATK", UnitPose::ATK_DOWN},
    {"HERT", UnitPose::HERT},
    {"DEFENSE", UnitPose::BLOCK_DOWN, true},
    {"DIE", UnitPose::DIE},
    {"PANT", UnitPose::PANT},
    {"ATKPREPARE", UnitPose::ATKPREPARE_DOWN, true},
    {"MOVE", UnitPose::MOVE_DOWN, true},
    {"PANIC", UnitPose::PANIC},
}};

// Plays a pose while the script waits. The pose to return to must be set first, since the callback
// goes back to it when the pose is over. The script is continued last, because its next commands
// may act on this same unit and must find it restored or hidden. The callback holds a plain
// reference, so the unit has to outlive the pose.
Flow playPose(VHalvekCharacterS& unit, UnitPose pose, UnitPose afterwards, bool thenHide = false) {
  unit.setReturnAction(afterwards);
  unit.setAction(pose);
  unit.afterPose([&unit, thenHide] {
    unit.returnAction();
    if (thenHide) unit.visible = false;
    unit.game.script.analysis();
  });
  return Flow::Wait;
}

Flow changeAction(VHalvekSMap& battle, const Statement& statement) {
  const UnitPtr unit = byIndex(battle, statement.integer(0));
  if (!unit || !unit->visible) return Flow::Continue;
  // The camera moves before the pose name is looked up, so an unknown name still centres the view.
  battle.camera.centreOn(unit->xy());

  const auto scripted = std::ranges::find(kScriptedPoses, statement.argument(1), &ScriptedPose::name);
  if (scripted == kScriptedPoses.end()) return Flow::Continue;
  // Poses ordered before HERT exist once per direction and take the unit's direction as an offset;
  // the others are used as they are.
  const UnitPose pose = scripted->pose < UnitPose::HERT ? scripted->pose + unit->direction : scripted->pose;
  // A held pose is its own return pose. Otherwise the unit's present action is read here, before
  // playPose replaces it.
  return playPose(*unit, pose, scripted->held ? pose : unit->action());
}

Flow checkHp(VHalvekSMap& battle, const Statement& statement) {
  if (const UnitPtr unit = byIndex(battle, statement.integer(0))) pantIfExhausted(*unit);
  return Flow::Continue;
}

Flow pullout(VHalvekSMap& battle, const Statement& statement) {
  const UnitPtr unit = byIndex(battle, statement.integer(0));
  if (!unit) return Flow::Continue;
  // The troops are set directly, past the floor of 1 in changeTroops. This happens for a hidden
  // unit too, which then has no dying pose to wait for.
  unit->member->troops = 0;
  return unit->visible ? playPose(*unit, UnitPose::DIE, unit->action(), true) : Flow::Continue;
}

Flow outRect(VHalvekSMap& battle, const Statement& statement) {
  // The units vanish at once, without a pose, and keep their troops.
  for (const UnitPtr& unit : inRectangle(battle, statement, 1)) unit->visible = false;
  return Flow::Continue;
}

template <Finder find>
Flow show(VHalvekSMap& battle, const Statement& statement) {
  const UnitPtr unit = find(battle, statement.integer(0));
  if (!unit) return Flow::Continue;
  battle.camera.centreOn(unit->xy());
  unit->visible = statement.integer(1) == 1;
  // Hiding can also take the unit's troops away, if argument 2 is 1. When the unit is shown, that
  // argument has no effect.
  if (!unit->visible && statement.integer(2) == 1) unit->member->troops = 0;
  battle.game.global.manager.wait(kShowTicks, battle.game.script.resumer());
  return Flow::Wait;
}

template <Finder find>
Flow moveTo(VHalvekSMap& battle, const Statement& statement) {
  const UnitPtr unit = find(battle, statement.integer(1));
  if (!unit) return Flow::Continue;
  battle.camera.centreOn(unit->xy());

  // Argument 0 chooses between a fixed and a relative target. For a unit at (4, 6), the coordinate
  // (2, 3) means (2, 3) itself in mode 1 and (6, 9) in the other modes.
  const VCoordinate target = statement.coordinate(2) + (statement.integer(0) == 1 ? VCoordinate{} : unit->location());
  const VStarQuery::Route route = battle.sStarQuery->path(
      unit->location(), target, battle.aim.roadList.value_or(VStarQuery::Route{}), &unit->member->armsEntry());
  // Without a route nobody would walk and call the resumer, so the script must not wait.
  if (route.empty()) return Flow::Continue;
  if (!unit->visible) {
    // A hidden unit skips the walk and is put at the end of the route. Routes count in tiles,
    // hence the factor.
    unit->placeAt(route.back() * kTileSize);
    return Flow::Continue;
  }
  unit->walk(route, battle.game.script.resumer());
  return Flow::Wait;
}

}  // namespace

Flow ScriptHalvekSCharacter::analysis(VHalvekObject& game, const Statement& statement) {
  static const BattleOperations operations{
      {"HalvekSCharacter.changeDirection", changeDirection, {3}},
      {"HalvekSCharacter.change", change, {3}},
      {"HalvekSCharacter.changeRect", changeRect, {7}},
      {"HalvekSCharacter.changeAction", changeAction, {2}},
      {"HalvekSCharacter.checkHp", checkHp, {1}},
      {"HalvekSCharacter.pullout", pullout, {1}},
      {"HalvekSCharacter.outRect", outRect, {5}},
      {"HalvekSCharacter.show", show<byIndex>, {2, 3}},
      {"HalvekSCharacter.showPre", show<byPosition>, {2, 3}},
      {"HalvekSCharacter.moveTo", moveTo<byIndex>, {4}},
      {"HalvekSCharacter.moveToPre", moveTo<byPosition>, {4}},
  };
  return runOnBattle(operations, game, statement);
}

}  // namespace varnel
