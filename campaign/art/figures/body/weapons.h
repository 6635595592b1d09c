#pragma once

#include "art/canvas/canvas.h"
#include "art/figures/look.h"

namespace varnel::art {

/// How far a weapon extends each way from the hand.
struct Span {
  double behind;
  double ahead;
};

Span spanOf(Weapon weapon);

/// Paints the look's weapon along the x axis, with the hand at the origin and any edge towards negative y.
void paintWeapon(Canvas& canvas, const Look& look, Span span, Finish finish);

/// Paints a bow that shoots along the x axis, with an arrow on the string if that is pulled back.
void paintBow(Canvas& canvas, double pull, Finish finish);

/// Paints a round shield about the origin.
void paintShield(Canvas& canvas, const Dress& dress, bool fromBehind);

}  // namespace varnel::art
