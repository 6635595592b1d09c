#pragma once

#include "art/canvas/canvas.h"
#include "art/figures/look.h"

namespace varnel::art {

/// Covers the canvas with sky, hills and reeds in the colours of the sitter's side.
void paintBackdrop(Canvas& canvas, const Look& look);

}  // namespace varnel::art
