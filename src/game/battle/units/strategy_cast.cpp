/*
 * Takes a unit through casting the strategy in battle->aim. strategyAttackCalculate pays and
 * starts the pose, toStrategyAttackTargets launches the effect once and holds the pose, and
 * strategyOver cleans up. Target and strategy are checked again before the effect starts, since
 * either may be gone by then, and strategyOver copes with a missing target or battle.
 */
#include "game/battle/units/strategy_cast.h"

#include <fmt/format.h>

#include "game/battle/flow/troop_check.h"
#include "game/battle/flow/v_halvek_smap.h"
#include "game/battle/rules/skills.h"
#include "game/battle/units/v_halvek_meff.h"
#include "game/battle/units/v_halvek_skill.h"

namespace varnel {
namespace {

constexpr int kEffectFrame = 1;
/// The caster holds this frame for as long as the effect plays.
constexpr int kHeldFrame = 3;

}  // namespace

void StrategyCast::strategyAttackCalculate() {
  const auto battle = unit_.battle();
  if (!battle) return;
  const UnitPtr target = unit_.targetCharacter.lock();
  // This has to precede the uses of target and strategy below, which are dereferenced without
  // another test.
  if (unit_.member->troops == 0 || !target || !battle->aim.strategy) {
    strategyOver();
    return;
  }
  unit_.inAction = true;
  const Heading heading = headingTowards(unit_.position(), target->position());
  unit_.selectPose(UnitPose::MOVE_DOWN + heading);

  VHalvekMember& officer = *unit_.member;
  const StrategyEntry& strategy = *battle->aim.strategy;
  battle->setDetails(fmt::format("{}使用策略[{}]", officer.name, strategy.name));
  unit_.skillRun =
      officer.skill == kSkillFreeCast && unit_.skill().type == kWhenCasting && skillFires(unit_.skill(), unit_.dice());
  if (unit_.skillRun) {
    VHalvekSkill::announce(*battle, unit_,
                           [heading](VHalvekCharacterS& unit) { unit.cast.toStrategyAttackStart(heading); });
    return;
  }
  // Reached only if the skill did not fire, so a free cast skips the payment: with 30 points and a
  // cost of 8, 22 remain here, but 30 there.
  officer.strategy = toInteger(static_cast<double>(officer.strategy) - strategy.cost);
  toStrategyAttackStart(heading);
}

void StrategyCast::toStrategyAttackStart(Heading heading) {
  unit_.action_mode = ActionMode::MODE_STRATEGY_ATTACK;
  unit_.mode = VAnimation::POSITIVE;
  unit_.startPose(UnitPose::ATK_DOWN + heading);
}

void StrategyCast::toStrategyAttackTargets() {
  int& frame = unit_.animation.currentframe;
  // Going back to frame 2 keeps the pose from running out. The effect test below still holds, as 2
  // is past the effect frame.
  if (frame == kHeldFrame) frame = kHeldFrame - 1;

  // A script may have given the caster a pose that is too short to reach the frame.
  const bool due = frame >= kEffectFrame || unit_.animation.currentframeCount <= kEffectFrame;
  const auto battle = unit_.battle();
  // Steps keep coming while the effect plays, and the flag stops them from creating a second one.
  if (!due || effectStarted_ || !battle) return;

  const UnitPtr target = unit_.targetCharacter.lock();
  if (!target || !battle->aim.strategy) {
    strategyOver();
    return;
  }
  effectStarted_ = true;
  battle->scene.meff = std::make_shared<VHalvekMeff>(*battle, *battle->aim.strategy, shared(unit_), target);
}

void StrategyCast::strategyOver() {
  if (const UnitPtr target = unit_.targetCharacter.lock()) {
    target->takeRestingPose();
    // StrategyOutcome pointed the target at the caster, and that link must not outlast the cast.
    target->targetCharacter.reset();
  }
  // Without this reset the unit's next cast would start no effect.
  effectStarted_ = false;
  unit_.stop();
  unit_.finishAction();
  if (const auto battle = unit_.battle()) {
    // The strategy is dropped before troopsCheck runs, so the check no longer finds one chosen.
    battle->aim.strategy.reset();
    troopsCheck(*battle);
  }
}

}  // namespace varnel
