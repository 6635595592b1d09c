/*
 * Resolves one blow from the hit test to the floating number. Both outcomes pass through
 * engageMainTarget, which rewards the striker and lets the victim aim back, but only if the victim
 * is the striker's target; a splash victim still loses troops and trains its armour. The level
 * check comes last, so it sees the experience from hit or miss.
 */
#include "game/battle/units/blow.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/battle/flow/v_halvek_smap.h"
#include "game/battle/rules/officer_changes.h"
#include "game/battle/rules/skills.h"
#include "game/battle/rules/v_halvek_calculate.h"

namespace varnel {
namespace {

constexpr double kCriticalFactor = 1.2;
constexpr double kCounterFactor = 0.75;
/// A blow that takes the last troops earns its experience so many times over again.
constexpr double kKillBonus = 3;

/// Unlike a striker, a guard who stands in the very same place faces up.
Heading guardHeading(Point guard, Point striker) {
  return guard == striker ? Heading::Up : headingTowards(guard, striker);
}

}  // namespace

void Blow::land() const {
  if (VHalvekCalculate::getHitrate(striker.combatant(), victim.combatant(), striker.dice())) {
    hit();
  } else {
    miss();
  }
  if (levelUpIfDue(*striker.member)) battle.floatNumber(striker, "lv+1");
}

int Blow::engageMainTarget(std::string_view sound, int weaponExperience) const {
  // The zero also cancels the kill bonus in hit(), which multiplies this gain.
  if (!onMainTarget()) return 0;
  battle.game.sound.play(sound);
  victim.targetCharacter = shared(striker);
  trainWeapon(battle.game.tables, *striker.member, Stat::Attack, weaponExperience);
  const int gain = experienceGain(striker.member->lv, victim.member->lv);
  gainExperience(*striker.member, gain);
  return gain;
}

void Blow::hit() const {
  const int gain = engageMainTarget(critical ? "Se36" : "Se35", weaponGain(*striker.member, *victim.member));
  victim.member->setEquipmentExp(armourGain(*striker.member, *victim.member));

  const int dealt = damage();
  // This has to be compared before loseTroops lowers the count. With a gain of 8, a felling blow
  // brings 24 on top.
  if (dealt >= victim.member->troops) gainExperience(*striker.member, kKillBonus * gain);
  // A ward takes only the loss away: the victim still shows the hit pose and "-0".
  const int loss = isWardedOff() ? 0 : loseTroops(*victim.member, dealt);
  victim.setAction(UnitPose::HERT);
  battle.floatNumber(victim, fmt::format("-{}", loss));
}

void Blow::miss() const {
  engageMainTarget(critical ? "Se31" : "Se30", 1);
  victim.member->setEquipmentExp(1);
  victim.selectPose(UnitPose::BLOCK_DOWN + guardHeading(victim.position(), striker.position()));
}

int Blow::damage() const {
  // The lower bound keeps a negative result from giving troops back.
  int value = std::max(
      0, VHalvekCalculate::getHertValue(striker.combatant(), victim.combatant(), battle.mapData, striker.dice()));
  if (critical) value = toInteger(value * kCriticalFactor);
  // Both factors can apply, one after the other: 100 becomes 120 for a critical strike, then 90 if
  // it is also a counter.
  if (isCounter) value = toInteger(value * kCounterFactor);
  return value;
}

bool Blow::isWardedOff() const {
  const SkillEntry& skill = victim.skill();
  // The skill is rolled last, so only a victim with a matching ward uses up a roll.
  if (victim.member->skill != kSkillWard || skill.type != kWhenAttacked || !skillFires(skill, victim.dice())) {
    return false;
  }
  battle.setDetails(fmt::format("{}特技[{}]发动，伤害将为0", victim.member->name, skill.name));
  return true;
}

}  // namespace varnel
