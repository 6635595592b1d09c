#pragma once

#include <vector>

#include "art/figures/look.h"

namespace varnel::art {

/// Everybody, in the order of the picture numbers in the officer table.
std::vector<Look> cast();

}  // namespace varnel::art
