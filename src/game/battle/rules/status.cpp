/*
 * Starts, ends and classifies the statuses of a unit. A status set again begins its count anew, so
 * its chance to end falls back to the lowest.
 */
#include "game/battle/rules/status.h"

#include <algorithm>

namespace varnel {
namespace {

constexpr std::array kExpiryChances{20, 40, 60, 80};
constexpr int kLastCounted = kExpiryChances.size() - 1;

}  // namespace

void Status::set(int newAmount) {
  active = true;
  counter = 0;
  amount = newAmount;
}

void Status::clear() {
  // The sign is kept, as it belongs to the kind of status and is needed when it is set again.
  active = false;
  counter = 0;
  amount = 0;
}

StatusArray healthyStatuses() {
  StatusArray statuses;
  statuses[STATUS_CHAOS].sign = "chaos_sign";
  statuses[STATUS_FIXED].sign = "fixed_sign";
  statuses[STATUS_POISON].sign = "poison_sign";
  statuses[STATUS_STATEGY].sign = "stategy_sign";
  statuses[STATUS_NOATK].sign = "fixed_sign";
  return statuses;
}

bool isAffliction(int kind) { return std::ranges::count(kAfflictions, kind) > 0; }

bool isAfflicted(const StatusArray& statuses) {
  return std::ranges::any_of(kAfflictions, [&](StatusKind kind) { return statuses[kind].active; });
}

std::optional<Stat> statChangedBy(int kind) {
  if (kind < STATUS_ATTACK || kind > STATUS_MORALE) return std::nullopt;
  // Relies on the five kinds from attack to morale standing in the order of `kBattleStats`:
  // `STATUS_DEFENSE` gives index 2.
  return kBattleStats[kind - STATUS_ATTACK];
}

int fifthOf(int stat) { return toInteger(stat * 0.2); }

void expireStatuses(StatusArray& statuses, const Draw& draw) {
  for (Status& status : statuses) {
    if (!status.active) continue;
    // The chance is taken before the counter rises: 20 percent at the first upkeep, then 40, 60
    // and 80, where it stays. A draw is used up only for an active status.
    const int chance = kExpiryChances[std::clamp(status.counter, 0, kLastCounted)];
    if (status.counter <= kLastCounted) ++status.counter;
    if (draw() * 100 < chance) status.clear();
  }
}

}  // namespace varnel
