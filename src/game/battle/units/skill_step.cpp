/*
 * Carries out the part of a skill that reaches beyond the ordinary blow. The living opponents on
 * the eight tiles around the target are collected first, then the skill goes over them in that
 * order, striking or hampering some. Blows go through the caller's callback, so this code needs no
 * knowledge of how they are resolved.
 */
#include "game/battle/units/skill_step.h"

#include <array>

#include "game/battle/flow/v_halvek_smap.h"
#include "game/battle/rules/skills.h"

namespace varnel {
namespace {

constexpr std::array<VCoordinate, 8> kAround{{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

constexpr double kSweepChance = 0.3;
constexpr double kDauntChance = 0.2;

UnitList opponentsAround(const VHalvekSMap& battle, const VHalvekCharacterS& attacker, VCoordinate centre) {
  UnitList neighbours;
  for (const VCoordinate offset : kAround) {
    const UnitPtr opponent = battle.fighterOn(centre + offset, attacker.belong, true);
    // Units without troops are left out here, so they cannot take the certain place below.
    if (opponent && opponent->member->troops > 0) neighbours.push_back(opponent);
  }
  return neighbours;
}

/// Gives the unit the status, if it is one that a skill can give.
void hamper(VHalvekSMap& battle, VHalvekCharacterS& unit, int kind) {
  switch (kind) {
    case STATUS_CHAOS:
    case STATUS_FIXED: unit.statusArray[kind].set(); break;
    case STATUS_ATTACK: unit.statusArray[kind].set(-fifthOf(unit.member->attack())); break;
    case STATUS_DEFENSE: unit.statusArray[kind].set(-fifthOf(unit.member->defense())); break;
    default: return;
  }
  battle.showEffect(unit, kind == STATUS_DEFENSE ? kDefenseChangeEffect : kAttackChangeEffect);
}

}  // namespace

bool hasSkillStep(int skill) { return skill == kSkillSweep || skill == kSkillDaunt || skill == kSkillRout; }

UnitPtr runSkillStep(VHalvekSMap& battle, const VHalvekCharacterS& attacker, VHalvekCharacterS& target,
                     const std::function<void(VHalvekCharacterS&)>& strike) {
  const Draw draw = attacker.dice();
  const int skill = attacker.member->skill;
  const UnitList neighbours = opponentsAround(battle, attacker, target.location());
  // One neighbour is affected without a chance roll: of four, a draw of 0.5 picks place 2, the
  // third. With no neighbours the loop does not run and the place is unused.
  const int certainPlace = toInteger(draw() * static_cast<double>(neighbours.size()));
  // Sweep does nothing to the main target here; Daunt and Rout lower its attack.
  if (skill != kSkillSweep) hamper(battle, target, STATUS_ATTACK);

  UnitPtr lastTouched;
  for (int place = 0; const UnitPtr& neighbour : neighbours) {
    // The place has to advance for every neighbour, before the branches, or the certain one would
    // shift.
    const bool certain = place++ == certainPlace;
    if (skill == kSkillRout) {
      // The draw covers all status kinds. One that hamper does not give changes nothing, yet the
      // neighbour still counts as touched.
      hamper(battle, *neighbour, toInteger(int{kStatusCount} * draw()));
    } else if (skill == kSkillSweep && (certain || draw() < kSweepChance)) {
      strike(*neighbour);
    } else if (skill == kSkillDaunt && (certain || draw() < kDauntChance)) {
      hamper(battle, *neighbour, STATUS_ATTACK);
    } else {
      continue;
    }
    lastTouched = neighbour;
  }
  return lastTouched;
}

}  // namespace varnel
