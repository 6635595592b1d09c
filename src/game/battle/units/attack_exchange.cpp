/*
 * Plays a physical exchange as a chain of poses. setAttackNumber has to run first, because it
 * resets the counters of both sides. attackCalculate then starts a strike, toAttackTargets lands
 * its blows at a set frame, and attackOver repeats the strike, hands over to the target's own
 * AttackExchange or ends the exchange. The two sides find each other through targetCharacter,
 * which Blow sets on a main target, so a counter-strike runs through the same code with the roles
 * swapped.
 */
#include "game/battle/units/attack_exchange.h"

#include <utility>

#include "game/battle/flow/troop_check.h"
#include "game/battle/flow/v_halvek_smap.h"
#include "game/battle/rules/skills.h"
#include "game/battle/rules/v_halvek_calculate.h"
#include "game/battle/rules/v_halvek_character_sai.h"
#include "game/battle/units/blow.h"
#include "game/battle/units/skill_step.h"
#include "game/battle/units/v_halvek_skill.h"

namespace varnel {
namespace {

/// A critical strike shows its first frame so many more times.
constexpr int kCriticalWindUp = 4;
constexpr int kBlowFrame = 2;

}  // namespace

void AttackExchange::setAttackNumber() {
  const UnitPtr target = unit_.targetCharacter.lock();
  if (!target) return;
  attackNumber_ = VHalvekCalculate::getDoubleAtt(unit_.combatant(), target->combatant(), unit_.dice()) ? 2 : 1;

  const int skill = unit_.member->skill;
  const bool lucky = skill > 0 && unit_.skill().type == kWhenAttacking && skillFires(unit_.skill(), unit_.dice());
  unit_.skillRun = lucky && (skill == kSkillFlurry || hasSkillStep(skill));
  cutInDue_ = unit_.skillRun;
  // A skill that fires overrides the double-attack roll made above: Flurry gives three strikes and
  // Daunt two, whether that roll gave one or two.
  if (unit_.skillRun && skill == kSkillFlurry) attackNumber_ = 3;
  if (unit_.skillRun && skill == kSkillDaunt) attackNumber_ = 2;

  target->attack.attackNumber_ = 1;
  // Both parts start from zero, since mayCounter compares the target's index with its number: 0 <
  // 1 allows the counter, and 1 < 1 refuses another.
  for (AttackExchange* part : {this, &target->attack}) {
    part->attackIndex_ = 0;
    part->isCounter_ = part != this;
    part->victims_.clear();
  }
}

void AttackExchange::attackCalculate() {
  const auto battle = unit_.battle();
  if (!battle) return;
  unit_.inAction = true;
  // The exchange clears the flag, so later strikes of the same action start without a cut-in. The
  // callback goes straight to toAttackStart.
  if (std::exchange(cutInDue_, false)) {
    VHalvekSkill::announce(*battle, unit_, [](VHalvekCharacterS& unit) { unit.attack.toAttackStart(); });
    return;
  }
  battle->setDetails(unit_.member->name + "物理攻击");
  toAttackStart();
}

void AttackExchange::toAttackStart() {
  const UnitPtr target = unit_.targetCharacter.lock();
  if (unit_.member->troops == 0 || !target) {
    endExchange();
    return;
  }
  unit_.startPose(UnitPose::ATK_DOWN + headingTowards(unit_.position(), target->position()));
  critical_ = VHalvekCalculate::getFatalAtt(unit_.combatant(), target->combatant(), unit_.dice());
  unit_.game.sound.play(critical_ ? "Se33" : "Se32");
  windUpSteps_ = critical_ ? kCriticalWindUp : 0;
  unit_.action_mode = ActionMode::MODE_ATTACK;
  swinging_ = true;
  unit_.afterPose([this] { attackOver(); });
}

void AttackExchange::toAttackTargets() {
  // Animation steps also arrive outside a swing, and without this test they could land blows
  // again.
  if (!swinging_ || unit_.member->troops == 0) return;
  const auto battle = unit_.battle();
  const UnitPtr target = unit_.targetCharacter.lock();
  if (!battle || !target) return;

  if (unit_.animation.currentframe == 0) {
    windUp();
  } else if (unit_.animation.currentframe == kBlowFrame) {
    landBlows(*battle, *target);
  }
}

void AttackExchange::windUp() {
  unit_.action_mode = windUpSteps_ > 0 ? ActionMode::MODE_BREAKOUT : ActionMode::MODE_ATTACK;
  if (windUpSteps_ == 0) return;
  --windUpSteps_;
  // The rewind makes the next step show frame 0 again. From 4 steps, the frame is seen four times
  // in MODE_BREAKOUT and a fifth time in MODE_ATTACK, where the swing goes on.
  unit_.animation.currentframe = -1;
}

void AttackExchange::landBlows(VHalvekSMap& battle, VHalvekCharacterS& target) {
  // Whoever stands in the splash when the swing comes down is struck, even if the skill has just felled them.
  UnitList splashed;
  // The offsets count from the target's tile, not from the attacker's.
  for (const VCoordinate offset : unit_.member->armsEntry().rangeAttackTarget) {
    if (UnitPtr victim = battle.fighterOn(target.location() + offset, unit_.belong, true)) {
      splashed.push_back(std::move(victim));
    }
  }

  if (unit_.skillRun && hasSkillStep(unit_.member->skill)) {
    const auto strike = [&](VHalvekCharacterS& victim) { toAttackTarget(battle, victim); };
    // The result may be null; that erases nothing, because the list holds no null pointers.
    std::erase(splashed, runSkillStep(battle, unit_, target, strike));
    // Cleared after the first swing, so that Daunt's second strike does not run the step again.
    unit_.skillRun = false;
  }
  for (const UnitPtr& victim : splashed) toAttackTarget(battle, *victim);
}

void AttackExchange::toAttackTarget(VHalvekSMap& battle, VHalvekCharacterS& victim) {
  victims_.push_back(shared(victim));
  Blow{battle, unit_, victim, critical_, isCounter_}.land();
}

void AttackExchange::attackOver() {
  swinging_ = false;
  if (++attackIndex_ < attackNumber_) {
    attackCalculate();
    return;
  }

  // The victims keep their poses until the last strike is over. They are held weakly, so one that
  // is gone by then is skipped.
  releaseVictims();
  const UnitPtr target = unit_.targetCharacter.lock();
  if (target && mayCounter(*target) && VHalvekCharacterSAI::atAttackRect(target->combatant(), unit_.location())) {
    unit_.setAction(UnitPose::DOWN + unit_.direction);
    target->attack.attackCalculate();
    return;
  }
  endExchange();
}

bool AttackExchange::mayCounter(const VHalvekCharacterS& target) {
  // The last test needs a blow to have reached the target as main target, for that is what gives
  // it someone to strike back at.
  return !target.statusArray[STATUS_CHAOS].active && target.member->troops > 0 &&
         target.attack.attackIndex_ < target.attack.attackNumber_ && !target.targetCharacter.expired();
}

void AttackExchange::releaseVictims() {
  for (const auto& victim : victims_) {
    if (const UnitPtr unit = victim.lock()) unit->takeRestingPose();
  }
}

void AttackExchange::endExchange() {
  const UnitPtr other = unit_.targetCharacter.lock();
  // Whichever side struck last arrives here. After a counter-strike, `other` is the unit that
  // opened the exchange, and it is the one to be stopped.
  if (isCounter_) {
    unit_.setAction(UnitPose::MOVE_DOWN + unit_.direction);
    if (other) other->stop();
  } else {
    unit_.stop();
  }
  if (other) other->finishAction();
  unit_.finishAction();
  // The check comes after both units have finished their actions.
  if (const auto battle = unit_.battle()) troopsCheck(*battle);
}

}  // namespace varnel
