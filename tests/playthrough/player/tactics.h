#pragma once

#include <optional>
#include <string>

#include "game/battle/flow/v_halvek_smap.h"

namespace varnel::playthrough {

enum class Style {
  Sensible,  ///< Shops, keeps the party together, heals, and weighs what a tile will cost.
  Careless,  ///< Buys nothing, and sends the hero ahead alone.
};

/// What one unit is to do, in the words of its menus.
struct Order {
  VCoordinate from;
  VCoordinate to;
  std::string command = "停止";
  /// The strategy or the item, if the command lists any.
  std::string choice;
  std::optional<VCoordinate> target;
};

/// The best order for any own unit that has yet to act; none when the round should be ended.
std::optional<Order> nextOrder(const VHalvekSMap& battle, Style style);

}  // namespace varnel::playthrough
