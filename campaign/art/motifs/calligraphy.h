#pragma once

#include "art/canvas/path.h"

namespace varnel::art {

/// A Chinese character written with the brush, `size` across and centred on `centre`; `weight` thickens its strokes.
/// Only the few that the pictures need are known; any other throws.
Path written(char32_t character, Point centre, double size, double weight = 1);

}  // namespace varnel::art
