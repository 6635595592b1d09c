#pragma once

#include <array>
#include <vector>

#include "art/figures/body/pose.h"
#include "art/figures/look.h"

namespace varnel::art {

/// Wind-up, swing, blow and follow-through.
using Attack = std::array<Pose, 4>;

const Attack& attackWith(Weapon weapon);

Pose standing(Weapon weapon);
/// `step` is 0 or 1.
Pose walking(Weapon weapon, int step);
/// `breath` is 0 or 1.
Pose panting(Weapon weapon, int breath);
Pose blocking(const Kit& kit);
Pose reeling();
Pose triumphant();

/// The twenty poses of a field sheet, in its order.
std::vector<Pose> fieldPoses(Weapon weapon);

}  // namespace varnel::art
