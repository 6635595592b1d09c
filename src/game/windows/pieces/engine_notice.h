#pragma once

#include <string_view>

#include "game/state/v_halvek_object.h"

namespace varnel {

/// Adds the lines that name the engine and its version, followed by `appeal`, and below them a link that opens
/// `address` in the system browser: at `linkY`, or just below the lines where they reach further.
void addEngineNotice(VHalvekObject& game, Container& screen, std::string_view version, std::string_view appeal,
                     std::string_view address, double linkY);

}  // namespace varnel
