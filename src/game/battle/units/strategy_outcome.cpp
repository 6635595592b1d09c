/*
 * Applies a strategy to one unit: apply() rolls the hit, rewards the caster for the main target
 * and passes on to the one method that fits the type. Damage and healing go through withSkill,
 * which uses up the caster's skillRun flag, so units handled one after another share that state.
 * Afflictions can deal damage too, through the same dealDamage as plain attacks.
 */
#include "game/battle/units/strategy_outcome.h"

#include <utility>

#include <fmt/format.h>

#include "game/battle/flow/v_halvek_smap.h"
#include "game/battle/rules/officer_changes.h"
#include "game/battle/rules/v_halvek_calculate.h"

namespace varnel {
namespace {

std::optional<StatusKind> afflictionNamed(std::string_view type2) {
  if (type2 == "poison_1") return STATUS_POISON;
  if (type2 == "fixed_1") return STATUS_FIXED;
  if (type2 == "chaos_1") return STATUS_CHAOS;
  if (type2 == "stategy_1") return STATUS_STATEGY;
  // No match means no affliction, and toChangeStatus2 then treats the strategy as a boost.
  return std::nullopt;
}

}  // namespace

void StrategyOutcome::apply() const {
  const int type = writtenType(strategy);
  // Types outside this range do nothing at all and bring no experience either.
  if (type < kFire || type > kHeal) return;
  // A strategy that passes the first test skips the hit roll.
  const bool landed = VHalvekCalculate::getHitrateRestoration(strategy) || hits();
  // Experience comes before the test of the hit, so a miss on the main target teaches as well.
  if (isMainTarget) getExp();
  if (!landed) return;

  switch (type) {
    case kStatChange: return toChangeStatus();
    case kSpecialStatus: return toChangeStatus2();
    case kWake: return toWake();
    case kHeal: return toAdd();
    default: return toHert();
  }
}

bool StrategyOutcome::hits() const {
  return VHalvekCalculate::getHitrateStrategy(caster.combatant(), unit.combatant(), caster.dice());
}

void StrategyOutcome::getExp() const {
  VHalvekMember& officer = *caster.member;
  unit.targetCharacter = shared(caster);
  trainWeapon(battle.game.tables, officer, Stat::Spirit, weaponGain(officer, *unit.member));
  gainExperience(officer, experienceGain(officer.lv, unit.member->lv));
  if (levelUpIfDue(officer)) battle.floatNumber(caster, "lv+1");
}

int StrategyOutcome::withSkill(int amount) const {
  // The flag is cleared as it is read, so only the first amount doubles: if two units would each
  // lose 60, the first is dealt 120 and the second 60.
  return std::exchange(caster.skillRun, false) ? toInteger(amount * 2.0) : amount;
}

void StrategyOutcome::dealDamage() const {
  const int damage = withSkill(VHalvekCalculate::getHertStrategyValue(caster.combatant(), unit.combatant(), strategy));
  const int loss = loseTroops(*unit.member, damage);
  unit.setAction(UnitPose::HERT);
  battle.floatNumber(unit, fmt::format("-{}", loss));
}

void StrategyOutcome::toHert() const {
  unit.member->setEquipmentExp(armourGain(*caster.member, *unit.member));
  dealDamage();
}

void StrategyOutcome::toChangeStatus() const {
  const bool hostile = turnsOnOpponents(strategy);
  unit.setAction(hostile ? UnitPose::HERT : UnitPose::UPGRADE);
  // If the status changes no stat, only the pose is set.
  if (const std::optional<Stat> stat = statChangedBy(strategy.status)) {
    // The change is a share of the unit's own stat: 200 with a hert of 0.2 gives 40, or -40 from a
    // hostile strategy.
    const double amount = unit.member->stat(*stat) * toNumber(strategy.hert);
    unit.statusArray[strategy.status].set(toInteger(hostile ? -amount : amount));
  }
}

void StrategyOutcome::toChangeStatus2() const {
  const std::optional<StatusKind> affliction = afflictionNamed(strategy.type2);
  if (!affliction) {
    unit.setAction(UnitPose::UPGRADE);
    if (strategy.status == STATUS_ATTACK) unit.statusArray[STATUS_ATTACK].set(fifthOf(unit.member->attack()));
    return;
  }
  // This is a second roll, apart from the one in apply(): the affliction sticks either way, and
  // the roll only decides whether it also costs troops. Chaos does not roll.
  const bool wounds = (affliction == STATUS_POISON || affliction == STATUS_FIXED) && hits();
  unit.setAction(UnitPose::HERT);
  unit.statusArray[*affliction].set();
  // Calling dealDamage rather than toHert leaves out the armour training.
  if (wounds) dealDamage();
}

void StrategyOutcome::toWake() const {
  unit.setAction(UnitPose::UPGRADE);
  for (const StatusKind kind : kAfflictions) unit.statusArray[kind].clear();
}

void StrategyOutcome::toAdd() const {
  // A spirit of 200 heals 200 / 10 + 40 = 60, or 120 with the skill. Any other hert text gives a
  // base of 0.
  const int amount = strategy.hert == "hp_1" ? toInteger(caster.member->spirit() / 10.0 + 40) : 0;
  const int gain = regainTroops(*unit.member, withSkill(amount));
  unit.setAction(UnitPose::UPGRADE);
  // Shows what regainTroops returned, not the amount that was asked for.
  battle.floatNumber(unit, fmt::format("+{}", gain));
}

}  // namespace varnel
