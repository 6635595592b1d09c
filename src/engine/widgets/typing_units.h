#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varnel {

/// Cuts a text into the pieces of markup that the typewriter shows one by one. A character or an entity is one piece,
/// so that an entity never shows half typed as its letters; between a tag and the next "</span>" each is wrapped in the
/// two. Any other "<" is shown as it stands.
std::vector<std::string> typingUnits(std::string_view text);

}  // namespace varnel
