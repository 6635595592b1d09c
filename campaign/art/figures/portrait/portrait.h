#pragma once

#include "art/canvas/canvas.h"
#include "art/figures/look.h"

namespace varnel::art {

/// Head and shoulders against a landscape, opaque, turned a little towards the text that is shown on its right.
Canvas portrait(const Look& look);

}  // namespace varnel::art
