/*
 * Turns an officer's XML element into typed fields and back, and works out stats, levels and
 * experience in between. A new officer is built as an element first and read like a saved one, and
 * only then are its stats derived from attributes, grades and level. Base values exclude
 * equipment, whose bonus is added anew at each query, so a changed slot needs no recalculation.
 */
#include "game/state/v_halvek_member.h"

#include <algorithm>
#include <utility>

namespace varnel {
namespace {

// In the order of Slot, because one index serves these names, kSlots and slots_ alike.
constexpr std::array<std::string_view, kSlots.size()> kSlotNames{"Helmet", "Equipment", "Weapon", "Horse"};
constexpr int kFullExperience = 100;

/// Only weapons and armour have levels.
bool hasLevels(Slot slot) { return slot == Slot::Weapon || slot == Slot::Equipment; }

int integerOf(const std::optional<std::string>& text) { return toInteger(text.value_or("")); }

XmlElement newOfficer(const Tables& tables, std::string_view number, int level) {
  XmlElement element = tables.chara[number].element;
  // Without an entry the number may be any text, and the name has to be one that XML allows.
  if (element.name.empty()) element.name = "peo" + std::to_string(toInteger(number));
  element.ensure("Index").text = number;
  element.ensure("Lv").text = std::to_string(level);
  return element;
}

}  // namespace

// For the other slots the level and experience stay unset, so data() writes no such attributes for
// them.
SlotContent SlotContent::empty(Slot slot) {
  return hasLevels(slot) ? SlotContent{.lv = "1", .exp = "0"} : SlotContent{};
}

// calculation() has to follow the delegated constructor, since it needs the level, attributes and
// troop type read there.
VHalvekMember::VHalvekMember(const Tables& tables, std::string_view number, int level)
    : VHalvekMember(tables, newOfficer(tables, number, level)) {
  calculation(tables.chara[number]);
}

// armsNumber_ is read from element_, which works because element_ is declared, and so initialised,
// before it.
VHalvekMember::VHalvekMember(const Tables& tables, XmlElement saved)
    : tables_(tables), element_(std::move(saved)), armsNumber_(element_["Arms"].text) {
  const auto integer = [this](std::string_view child) { return toInteger(element_[child].text); };
  index = integer("Index");
  arms = integer("Arms");
  face = integer("Face");
  battleSheet = integer("S");
  skill = integer("Skill");
  name = element_["Name"].text;
  introduction = element_["Introduction"].text;
  lv = integer("Lv");
  troops = integer("Troops");
  strategy = integer("Strategy");
  must = integer("Must");
  exp_ = integer("Exp");
  baseMaxTroops_ = integer("MaxTroops");
  baseMaxStrategy_ = integer("MaxStrategy");
  for (std::size_t stat = 0; stat < kBattleStats.size(); ++stat) {
    attributes.values[stat] = integer(kAttributeNames[stat]);
    baseStats_.values[stat] = toNumber(element_[kStatNames[stat]].text);
  }
  for (std::size_t place = 0; place < kSlots.size(); ++place) {
    const XmlElement* held = element_.find(kSlotNames[place]);
    // A child that is present is taken as it stands, even without a level; the defaults serve only
    // when the child is missing.
    slots_[place] = held ? SlotContent{held->text, held->attribute("id"), held->attribute("lv"), held->attribute("exp")}
                         : SlotContent::empty(kSlots[place]);
  }
}

void VHalvekMember::calculation(const OfficerEntry& entry) {
  const double level = lv;
  // Attribute 75 with grade "A" at level 5 gives 37.5 + 3 * 5 = 52.5.
  for (const Stat stat : kBattleStats) baseStats_[stat] = attributes[stat] / 2.0 + growth(stat) * level;
  troops = baseMaxTroops_ = toInteger(entry.maxTroops + armsEntry().troopsGrowth * level);
  strategy = baseMaxStrategy_ = toInteger(entry.maxStrategy + armsEntry().strategyGrowth * level);
  exp_ = 0;
}

XmlElement VHalvekMember::data() const {
  // Only what is written below reaches a save; a change to the name, the troop type or the
  // attributes does not.
  XmlElement element = element_;
  const auto write = [&](std::string_view child, double value) { element.ensure(child).text = numberText(value); };
  write("Lv", lv);
  for (std::size_t place = 0; place < kSlots.size(); ++place) {
    const SlotContent& content = slots_[place];
    XmlElement& held = element.ensure(kSlotNames[place]);
    held.text = content.item;
    // Otherwise attributes of the item carried before would remain when the new content has none.
    held.attributes.clear();
    if (content.id) held.setAttribute("id", *content.id);
    if (content.lv) held.setAttribute("lv", *content.lv);
    if (content.exp) held.setAttribute("exp", *content.exp);
  }
  for (std::size_t stat = 0; stat < kBattleStats.size(); ++stat) write(kStatNames[stat], baseStats_.values[stat]);
  write("MaxTroops", baseMaxTroops_);
  write("MaxStrategy", baseMaxStrategy_);
  write("Troops", troops);
  write("Strategy", strategy);
  write("Exp", exp_);
  if (must != 0) write("Must", must);
  return element;
}

void VHalvekMember::setExp(int exp) { exp_ = std::min(exp, kFullExperience); }

int VHalvekMember::getAddValue(Stat stat) const {
  double total = 0;
  for (const Slot place : kSlots) {
    const SlotContent& content = slot(place);
    if (!content.isFilled()) continue;
    const ItemEntry::Bonus& bonus = tables_.item[content.item].bonus[stat];
    // A weapon with base 10 and 2 per level adds 16 at level 3, a helmet only its base. An item
    // without an entry adds nothing.
    total += bonus.base + (hasLevels(place) ? 1.0 * bonus.add * integerOf(content.lv) : 0);
  }
  return toInteger(total);
}

int VHalvekMember::stat(Stat stat) const { return toInteger(1.0 * toInteger(baseStats_[stat]) + getAddValue(stat)); }

int VHalvekMember::maxTroops() const { return toInteger(1.0 * baseMaxTroops_ + getAddValue(Stat::Hp)); }

int VHalvekMember::maxStrategy() const { return toInteger(1.0 * baseMaxStrategy_ + getAddValue(Stat::Mp)); }

int VHalvekMember::pantTroops() const { return toInteger(maxTroops() * 0.25); }

void VHalvekMember::refill() {
  troops = maxTroops();
  strategy = maxStrategy();
}

void VHalvekMember::lvUp() {
  // The half is cut before the growth is added, so 52.5 with growth 3 becomes 55. Current troops
  // and strategy points stay as they are until refill() is called.
  for (const Stat stat : kBattleStats) baseStats_[stat] = 1.0 * toInteger(baseStats_[stat]) + growth(stat);
  baseMaxTroops_ = toInteger(1.0 * baseMaxTroops_ + armsEntry().troopsGrowth);
  baseMaxStrategy_ = toInteger(1.0 * baseMaxStrategy_ + armsEntry().strategyGrowth);
  lv = toInteger(lv + 1.0);
  exp_ = 0;
}

void VHalvekMember::setWeaponExp(int gain) { gainItemExp(Slot::Weapon, gain); }

void VHalvekMember::setEquipmentExp(int gain) { gainItemExp(Slot::Equipment, gain); }

void VHalvekMember::gainItemExp(Slot place, int gain) {
  SlotContent& content = slot(place);
  const int level = integerOf(content.lv);
  // A missing item entry has a maxLv of 0, so such an item gains nothing either.
  if (!content.isFilled() || level >= tables_.item[content.item].maxLv) return;
  const int total = toInteger(1.0 * integerOf(content.exp) + gain);
  // Experience beyond the level is lost: 90 with a gain of 15 raises the level by one and leaves
  // 0, not 5.
  content.exp = std::to_string(total < kFullExperience ? total : 0);
  if (total >= kFullExperience) content.lv = std::to_string(level + 1);
}

int VHalvekMember::upValue(std::string_view grade, int attribute) {
  // For attributes below 50, below 70, below 90, and from 90 on.
  using Growth = std::array<int, 4>;
  constexpr std::array<std::pair<std::string_view, Growth>, 4> kGrades{
      {{"S", {1, 2, 3, 4}}, {"A", {1, 2, 3, 3}}, {"B", {1, 2, 2, 3}}, {"C", {1, 1, 2, 2}}}};
  // Each threshold reached adds one, so 70 gives band 2, where grade "B" grows by 2. A grade not
  // in the list, such as that of a missing troop type, grows by 0.
  const int band = (attribute >= 50) + (attribute >= 70) + (attribute >= 90);
  for (const auto& [letter, growth] : kGrades) {
    if (grade == letter) return growth[band];
  }
  return 0;
}

}  // namespace varnel
