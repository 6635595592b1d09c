#pragma once

#include "art/canvas/canvas.h"

namespace varnel::art {

/// A small picture of one thing, painted in a square of 100 from the origin.
using Emblem = void (*)(Canvas&);

/// Bold enough to last when the emblem is shown at a fifth of its size.
constexpr Finish kEmblemFinish{3, 6, 3};
constexpr Finish kEmblemDetail{2.4, 2.5, 1.5};
constexpr double kEmblemEdge = 2.6;

/// Paints an emblem `size` across round `centre`.
void place(Canvas& canvas, Emblem emblem, Point centre, double size, double alpha = 1);

/// An emblem by itself, as a picture `size` across.
Canvas pictureOf(Emblem emblem, int size);

/// An emblem on a bronze-rimmed plaque of the given colour, as a picture `size` across.
Canvas plaque(Emblem emblem, Colour ground, int size);

/// An emblem on a bronze-rimmed disc of the given colour, as a picture `size` across.
Canvas medallion(Emblem emblem, Colour ground, int size);

}  // namespace varnel::art
