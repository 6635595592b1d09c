#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/v_coordinate.h"
#include "platform/io/xml.h"

namespace varnel {

/// Entries by their number as it is written, so that "07" is not "7".
template <class Entry>
class Table {
 public:
  /// Null when there is no such entry.
  const Entry* find(std::string_view number) const {
    const auto found = entries_.find(number);
    return found == entries_.end() ? nullptr : &found->second;
  }
  const Entry* find(int number) const { return find(std::to_string(number)); }

  /// A missing entry reads as empty texts and zeros.
  template <class Number>
  const Entry& operator[](const Number& number) const {
    static const Entry missing{};
    const Entry* entry = find(number);
    return entry ? *entry : missing;
  }

  /// Of two entries with one number the first holds.
  void add(std::string number, Entry entry) { entries_.try_emplace(std::move(number), std::move(entry)); }

 private:
  std::map<std::string, Entry, std::less<>> entries_;
};

/// Tiles relative to another tile.
using Offsets = std::vector<VCoordinate>;

/// The first five are the battle stats. They grow from force, intelligence, command, agility and luck, in that order.
enum class Stat { Attack, Spirit, Defense, Breakout, Morale, Hp, Mp, Distance };
inline constexpr std::array kBattleStats{Stat::Attack, Stat::Spirit, Stat::Defense, Stat::Breakout, Stat::Morale};

/// The names of the stats in the tables and in saves, and of the attributes that the first five grow from.
inline constexpr std::array<std::string_view, 8> kStatNames{"Attack", "Spirit", "Defense", "Breakout",
                                                            "Morale", "Hp",     "Mp",      "Distance"};
inline constexpr std::array<std::string_view, 5> kAttributeNames{"Force", "Intelligence", "Command", "Agile", "Luck"};

template <class T, std::size_t Count = 8>
struct PerStat {
  std::array<T, Count> values{};

  T& operator[](Stat stat) { return values[static_cast<std::size_t>(stat)]; }
  const T& operator[](Stat stat) const { return values[static_cast<std::size_t>(stat)]; }
};

template <class T>
using PerBattleStat = PerStat<T, kBattleStats.size()>;

struct OfficerEntry {
  std::string name;
  int face = 0;
  int walkerSheet = 0;  ///< `R`.
  int battleSheet = 0;  ///< `S`.
  int maxTroops = 0;
  int maxStrategy = 0;
  /// The whole entry, of which an officer's record starts as a copy.
  XmlElement element;
};

/// A troop type.
struct ArmsEntry {
  struct Learned {
    std::string strategy;  ///< The number of a strategy entry.
    int lv = 0;            ///< The level from which it can be used.
  };
  struct Ground {
    int cost = 0;      ///< Movement points to enter such a tile.
    int addition = 0;  ///< Percentage of attack and defense on it.
  };

  std::string name;
  std::string introduction;
  int type = 0;  ///< `Arms_type`: the computer always considers strategies for 1, half of the time for 2.
  int moveType = 0;
  int distance = 0;
  PerBattleStat<std::string> grades;
  int troopsGrowth = 0;
  int strategyGrowth = 0;
  std::vector<Learned> strategyList;
  Offsets rangeAttack;
  Offsets rangeAttackTarget;
  /// By terrain code.
  Table<Ground> terrain;
  /// Percentage of damage by the opposing troop type. One with an empty text is not entered.
  Table<int> restrain;
};

struct StrategyEntry {
  std::string name;
  std::string icon;
  std::string img;
  int num = 0;  ///< Frames in the strip `img`.
  int at = 0;   ///< The frame on which the outcome applies.
  int cost = 0;
  int type = 0;
  std::string type2;
  int status = 0;
  int belong = 0;  ///< 1 for the caster's opponents, 0 for its own side.
  Offsets range;
  Offsets att;
  std::string hert;  ///< A multiplier, or "hp_1".
  /// These as they are written: the profile shows the cost so, and a cast's outcome goes by the texts of type and side.
  struct Written {
    std::string cost;
    std::string type;
    std::string belong;
  } written;
};

struct SkillEntry {
  std::string name;
  std::string introduction;
  int type = 0;
  int probability = 0;
};

struct TerrainEntry {
  std::string name;
  /// The strategy types that can be cast onto it.
  std::vector<int> meff;
};

/// What consumables and equipment have in common.
struct GoodsEntry {
  std::string name;
  std::string icon;
  std::string introduction;
  std::string money;  ///< The price, which the shop shows as it is written.
};

struct PropsEntry : GoodsEntry {
  /// `Force` to `Luck` stand under the stats that grow from them.
  PerStat<int> values;
};

/// In the order in which the windows show them.
enum class Slot { Helmet, Equipment, Weapon, Horse };
inline constexpr std::array kSlots{Slot::Helmet, Slot::Equipment, Slot::Weapon, Slot::Horse};

struct ItemEntry : GoodsEntry {
  struct Bonus {
    int base = 0;
    int add = 0;  ///< Per level.
  };

  /// By the entry's `Type`; none for a type that names no slot.
  std::optional<Slot> slot = Slot::Helmet;
  int maxLv = 0;
  PerStat<Bonus> bonus;
  /// 1 for the troop types that may use it.
  Table<int> can;
};

struct StageEntry {
  std::string img;
  int maxIndex = 0;
  int cost = 0;
};

/// The game's fixed data. Loading the tables again replaces them, so a reference to an entry is not kept for later.
struct Tables {
  Table<OfficerEntry> chara;
  Table<ArmsEntry> arms;
  Table<StrategyEntry> strategy;
  Table<SkillEntry> skill;
  Table<TerrainEntry> terrain;
  Table<PropsEntry> props;
  Table<StageEntry> mapStage;
  Table<ItemEntry> item;
};

}  // namespace varnel
