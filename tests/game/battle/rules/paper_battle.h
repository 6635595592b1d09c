#pragma once

#include <deque>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/battle/rules/battlefield.h"

namespace varnel {

inline const Offsets kBeside{{0, -1}, {-1, 0}, {1, 0}, {0, 1}};

inline Draw always(double value) {
  return [value] { return value; };
}

/// A battle for the rules alone, without a screen or a script.
class PaperBattle {
 public:
  struct Troop {
    Belong side = BELONG_ENEMY;
    VCoordinate tile;
    int arms = 1;
    int troops = 100;
    int lv = 10;
    /// Attack, spirit, defense, breakout and morale alike.
    int stats = 50;
    Command command = COMMAND_INITIATIVE;
  };

  /// Each row has a digit to a tile.
  explicit PaperBattle(const std::vector<std::string>& rows) {
    for (const std::string& row : rows) {
      grid.emplace_back();
      for (const char code : row) grid.back().emplace_back(1, code);
    }
  }

  /// A troop type that strikes beside itself, and for which each terrain costs its code, but 9 is a wall.
  static ArmsEntry footmen(int distance) {
    ArmsEntry arms{.distance = distance, .rangeAttack = kBeside};
    for (int code = 0; code <= 9; ++code) arms.terrain.add(std::to_string(code), {code == 9 ? 100 : code, 100});
    return arms;
  }

  /// Returns the unit's position in the battlefield.
  std::size_t add(const Troop& troop) {
    const std::string element = fmt::format(
        "<peo><Arms>{0}</Arms><Lv>{1}</Lv><Troops>{2}</Troops><MaxTroops>100</MaxTroops><Strategy>10</Strategy>"
        "<Attack>{3}</Attack><Spirit>{3}</Spirit><Defense>{3}</Defense><Breakout>{3}</Breakout><Morale>{3}</Morale></"
        "peo>",
        troop.arms, troop.lv, troop.troops, troop.stats);
    officers.emplace_back(tables, XmlElement::parse(element));
    statuses.push_back(healthyStatuses());
    field.units.push_back({officers.back(), statuses.back(), troop.side, troop.tile, troop.command});
    return field.units.size() - 1;
  }

  const Combatant& operator[](std::size_t unit) const { return field.units[unit]; }

  Tables tables;
  CodeGrid grid;
  std::deque<VHalvekMember> officers;
  std::deque<StatusArray> statuses;
  Battlefield field{tables, grid};
};

}  // namespace varnel
