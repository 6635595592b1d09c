#pragma once

#include <cstddef>
#include <functional>

#include "game/state/v_halvek_object.h"

namespace varnel {

/// Adds the framed list of the party's names to the top left corner of a screen, with the first one marked. `selected`
/// is told the position in the party of a name that is tapped.
void showMemberList(VHalvekObject& game, Container& screen, double width, std::function<void(std::size_t)> selected);

}  // namespace varnel
