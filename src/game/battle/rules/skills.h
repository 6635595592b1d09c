#pragma once

#include "game/battle/rules/status.h"

namespace varnel {

/// What a special skill does is fixed by its number in the skill table.
enum SkillNumber : int {
  kSkillWard = 1,      ///< A blow on its holder does no damage.
  kSkillSweep = 2,     ///< Strikes neighbours of the target too.
  kSkillFlurry = 3,    ///< Three strikes.
  kSkillFreeCast = 4,  ///< A strategy costs nothing and does twice as much.
  kSkillDaunt = 5,     ///< Two strikes; the target and some neighbours lose attack.
  kSkillRout = 6,      ///< The target loses attack; its neighbours may be confused, bound or weakened.
};

/// A skill's `Type`: the moment at which it may fire.
enum SkillMoment : int { kWhenAttacking = 0, kWhenAttacked = 1, kWhenCasting = 3 };

inline bool skillFires(const SkillEntry& skill, const Draw& draw) {
  return toInteger(draw() * 100) < skill.probability;
}

}  // namespace varnel
