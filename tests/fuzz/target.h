#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varnel {

// Each file in targets/ defines these two.

/// Sound inputs for the search to start from.
std::vector<std::string> seeds();
/// Hands the input to the game. A finding is whatever ends the process.
void tryInput(std::string_view input);

/// Separates the texts of an input that stands for several.
constexpr std::string_view kPartBreak = "\f";

}  // namespace varnel
