#pragma once

#include "art/canvas/canvas.h"
#include "art/figures/look.h"

namespace varnel::art {

/// A walker's twenty poses, facing down and to the left.
Canvas fieldFrontSheet(const Look& look);
/// The same, facing up and to the right.
Canvas fieldBackSheet(const Look& look);

/// Four frames each of a blow downwards, upwards and to the left.
Canvas attackSheet(const Look& look);
/// Two frames each of walking down, up and left; standing likewise; two of panting.
Canvas moveSheet(const Look& look);
/// Blocking down, up and left; being hurt; gaining a level.
Canvas specialSheet(const Look& look);

}  // namespace varnel::art
