/*
 * Applies a unit's upkeep: `resume` updates the statuses, then the officer's troops, and floats
 * each gain or loss over the unit.
 */
#include "game/battle/units/upkeep.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/battle/flow/v_halvek_smap.h"
#include "game/battle/rules/officer_changes.h"

namespace varnel {
namespace {

constexpr double kPoisonShare = 0.1;

/// The share of its maximum troops that a unit regains on a terrain.
std::optional<double> healingShare(int code) {
  if (code == kFortTerrain) return 0.2;
  if (code == kVillageTerrain) return 0.1;
  return std::nullopt;
}

void poison_run(VHalvekSMap& battle, VHalvekCharacterS& unit) {
  VHalvekMember& officer = *unit.member;
  if (!unit.statusArray[STATUS_POISON].active || officer.troops <= 1) return;
  // Poison leaves at least one troop: with a maximum of 1000 and 60 left, the share is 100 but the
  // loss is capped at 59.
  const int loss = loseTroops(officer, std::min(toInteger(officer.maxTroops() * kPoisonShare), officer.troops - 1));
  battle.floatNumber(unit, fmt::format("-{}", loss));
}

void rest(VHalvekSMap& battle, VHalvekCharacterS& unit) {
  VHalvekMember& officer = *unit.member;
  const std::optional<double> share = healingShare(toInteger(terrainCode(battle.mapData, unit.location())));
  if (!share || officer.troops >= officer.maxTroops()) return;
  const int gain = regainTroops(officer, toInteger(officer.maxTroops() * *share));
  battle.floatNumber(unit, fmt::format("+{}", gain));
}

}  // namespace

void resume(VHalvekSMap& battle, VHalvekCharacterS& unit) {
  // Statuses expire first, so a poison that ends now costs nothing. Healing follows the poison, so
  // a full unit that has just lost troops can regain some in the same phase.
  expireStatuses(unit.statusArray, unit.dice());
  poison_run(battle, unit);
  rest(battle, unit);
}

}  // namespace varnel
