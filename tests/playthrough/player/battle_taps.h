#pragma once

#include "playthrough/player/console.h"
#include "playthrough/player/tactics.h"

namespace varnel::playthrough {

inline constexpr Point kConditionButton{778, 105};

/// Whether a battle is running and would take a tap on a unit now.
bool awaitsOrders(Console& console);
/// Taps the order into the unit's menus, scrolling the map where it must.
void give(Console& console, const Order& order);
void endRound(Console& console);

}  // namespace varnel::playthrough
