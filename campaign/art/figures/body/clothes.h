#pragma once

#include "art/figures/body/view.h"
#include "art/figures/look.h"

namespace varnel::art {

/// From the hips to between the shoulders.
constexpr double kTorsoLength = 8.5;

/// Paints the trunk upright, with the hips at the origin. A robe falls `hem` below them.
void paintTorso(Canvas& canvas, const Look& look, View view, double hem);

/// Paints the cape, if there is one, in the same space as the trunk. It flies out with `flutter`.
void paintCape(Canvas& canvas, const Look& look, View view, double hem, double flutter);

/// Paints the rope round a prisoner, in the same space as the trunk.
void paintRope(Canvas& canvas, const Look& look);

void paintArm(Canvas& canvas, const Look& look, Point shoulder, Point hand);
void paintHand(Canvas& canvas, const Look& look, Point hand);
void paintLeg(Canvas& canvas, const Look& look, View view, Spot hip, const Leg& leg);

}  // namespace varnel::art
