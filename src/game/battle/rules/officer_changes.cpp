/*
 * Works out what a fight gives to and takes from an officer: experience, equipment training,
 * troops and strategy points. Gains are computed apart from being applied, while the functions
 * that change troops or points clip the amount and return what really changed.
 */
#include "game/battle/rules/officer_changes.h"

#include <algorithm>

namespace varnel {
namespace {

constexpr int kFullExperience = 100;
constexpr int kTopLevel = 50;

// Reals keep the subtraction from overflowing. With 90 of 100, an amount of 30 gives 10; a value
// already above the maximum, or a negative amount, gives 0 and is left as it is.
int regain(int& value, int amount, int maximum) {
  const int gain = toInteger(std::max(0.0, std::min<double>(amount, static_cast<double>(maximum) - value)));
  value += gain;
  return gain;
}

}  // namespace

// Equal levels give 8. Level 5 against 3 gives 6, level 3 against 5 gives 12, and a lead of seven
// or more still gives 1.
int experienceGain(int level, int targetLevel) {
  const double lead = static_cast<double>(level) - targetLevel;
  return std::max(1, toInteger(lead > 0 ? 8 - lead : 8 - 2 * lead));
}

void gainExperience(VHalvekMember& officer, double gain) { officer.setExp(toInteger(officer.exp() + gain)); }

bool levelUpIfDue(VHalvekMember& officer) {
  if (officer.exp() != kFullExperience || officer.lv >= kTopLevel) return false;
  officer.lvUp();
  return true;
}

int weaponGain(const VHalvekMember& striker, const VHalvekMember& victim) { return striker.lv <= victim.lv ? 3 : 2; }

int armourGain(const VHalvekMember& striker, const VHalvekMember& victim) { return victim.lv <= striker.lv ? 4 : 3; }

void trainWeapon(const Tables& tables, VHalvekMember& officer, Stat used, int gain) {
  const SlotContent& weapon = officer.slot(Slot::Weapon);
  // The slot is tested first, since only a filled one has an item to look up.
  if (weapon.isFilled() && tables.item[weapon.item].bonus[used].add > 0) officer.setWeaponExp(gain);
}

int loseTroops(VHalvekMember& officer, int damage) {
  // Negative damage, which the formulas can produce, costs nothing. Damage of 50 to 30 troops
  // returns 30.
  const int loss = std::min(std::max(damage, 0), officer.troops);
  officer.troops -= loss;
  return loss;
}

int regainTroops(VHalvekMember& officer, int amount) { return regain(officer.troops, amount, officer.maxTroops()); }

int regainStrategy(VHalvekMember& officer, int amount) {
  return regain(officer.strategy, amount, officer.maxStrategy());
}

}  // namespace varnel
