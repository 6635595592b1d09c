#pragma once

#include "game/battle/units/v_halvek_character_s.h"

namespace varnel {

/// The strategy entries whose strips show a change of attack, of defense and of movement.
constexpr int kAttackChangeEffect = 100;
constexpr int kDefenseChangeEffect = 101;
constexpr int kMoveChangeEffect = 102;

/// Whether the skill does something to the target's surroundings when the first blow lands.
bool hasSkillStep(int skill);

/// Does what the attacker's skill does to the main target and the opponents around it; `strike` deals one blow. Returns
/// the last neighbour that it touched, which the splash then leaves out.
UnitPtr runSkillStep(VHalvekSMap& battle, const VHalvekCharacterS& attacker, VHalvekCharacterS& target,
                     const std::function<void(VHalvekCharacterS&)>& strike);

}  // namespace varnel
