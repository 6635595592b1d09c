#pragma once

#include "game/state/v_halvek_member.h"

namespace varnel {

/// Experience for a blow or strategy on the main target: more against a higher level.
int experienceGain(int level, int targetLevel);
void gainExperience(VHalvekMember& officer, double gain);
/// Raises the level of an officer whose experience is full. Returns whether it did.
bool levelUpIfDue(VHalvekMember& officer);

/// The weapon's experience for a hit, and the armour's for taking one.
int weaponGain(const VHalvekMember& striker, const VHalvekMember& victim);
int armourGain(const VHalvekMember& striker, const VHalvekMember& victim);
/// A weapon learns only from the use of a stat in which it grows.
void trainWeapon(const Tables& tables, VHalvekMember& officer, Stat used, int gain);

/// These change the officer within its limits, and return the amount by which they did.
int loseTroops(VHalvekMember& officer, int damage);
int regainTroops(VHalvekMember& officer, int amount);
int regainStrategy(VHalvekMember& officer, int amount);

}  // namespace varnel
