#pragma once

#include "art/figures/body/view.h"
#include "art/figures/look.h"

namespace varnel::art {

/// Paints a figure's head about the origin, some 20 across.
void paintSmallHead(Canvas& canvas, const Look& look, View view, Mood mood);

/// Paints, in the same space, the hair and hat that hang behind the shoulders of a figure seen from the front.
void paintBehindSmallHead(Canvas& canvas, const Look& look, View view);

}  // namespace varnel::art
