#pragma once

#include "art/figures/body/skeleton.h"

namespace varnel::art {

/// Paints the marks of feeling and of motion that go with a pose. They are light, and take no outline.
void paintFlourish(Canvas& canvas, const Look& look, const Pose& pose, View view, Room room);

}  // namespace varnel::art
