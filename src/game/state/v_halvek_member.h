#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/state/tables.h"

namespace varnel {

/// What an officer carries in one slot. The texts are kept as they were written, since they go back into saves.
struct SlotContent {
  std::string item = "0";  ///< The number of an item entry; 0 for an empty slot.
  std::optional<std::string> id;
  std::optional<std::string> lv;
  std::optional<std::string> exp;

  static SlotContent empty(Slot slot);
  bool isFilled() const { return toInteger(item) > 0; }
};

/// An officer's record. The party and the officer's unit in a battle share it.
class VHalvekMember {
 public:
  /// A new officer of entry "peo<number>" at that level, with full troops.
  VHalvekMember(const Tables& tables, std::string_view number, int level);
  /// An officer as `data` once gave it. Nothing is derived anew.
  VHalvekMember(const Tables& tables, XmlElement saved);

  int index = 0;
  int arms = 0;
  int face = 0;
  int battleSheet = 0;  ///< `S`.
  int skill = 0;
  std::string name;
  std::string introduction;
  /// Force, intelligence, command, agility and luck, each under the stat that grows from it.
  PerBattleStat<int> attributes;

  int lv = 0;
  int troops = 0;
  int strategy = 0;
  int must = 0;

  /// The officer's element, with every child that it came with.
  XmlElement data() const;

  int exp() const { return exp_; }
  /// Anything above 100 is lost.
  void setExp(int exp);

  /// A battle stat with the equipment's bonus.
  int stat(Stat stat) const;
  int attack() const { return stat(Stat::Attack); }
  int spirit() const { return stat(Stat::Spirit); }
  int defense() const { return stat(Stat::Defense); }
  int breakout() const { return stat(Stat::Breakout); }
  int morale() const { return stat(Stat::Morale); }
  int maxTroops() const;
  int maxStrategy() const;
  /// A quarter of the maximum, cut to a whole number.
  int pantTroops() const;
  int getAddValue(Stat stat) const;

  const ArmsEntry& armsEntry() const { return tables_.arms[armsNumber_]; }

  SlotContent& slot(Slot slot) { return slots_[static_cast<std::size_t>(slot)]; }
  const SlotContent& slot(Slot slot) const { return slots_[static_cast<std::size_t>(slot)]; }

  /// Fills troops and strategy points.
  void refill();
  void lvUp();
  void setWeaponExp(int gain);
  void setEquipmentExp(int gain);

  /// Growth per level.
  static int upValue(std::string_view grade, int attribute);

 private:
  void calculation(const OfficerEntry& entry);
  int growth(Stat stat) const { return upValue(armsEntry().grades[stat], attributes[stat]); }
  void gainItemExp(Slot slot, int gain);

  const Tables& tables_;
  /// The element as it came. `data` writes what can change over a copy of it.
  XmlElement element_;
  std::string armsNumber_;
  /// Without equipment. They may hold a half until the first new level.
  PerBattleStat<double> baseStats_;
  int baseMaxTroops_ = 0;
  int baseMaxStrategy_ = 0;
  int exp_ = 0;
  std::array<SlotContent, kSlots.size()> slots_;
};

using MemberPtr = std::shared_ptr<VHalvekMember>;

}  // namespace varnel
