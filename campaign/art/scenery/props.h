#pragma once

#include "art/canvas/canvas.h"

namespace varnel::art {

// The furniture of the field scenes, to the scale of a walker. Each piece stands on `foot`.

void drawJar(Canvas& canvas, Point foot, Colour glaze);
void drawCrate(Canvas& canvas, Point foot);
void drawSack(Canvas& canvas, Point foot);
void drawHaystack(Canvas& canvas, Point foot);
void drawWell(Canvas& canvas, Point foot);
void drawFence(Canvas& canvas, Point foot, double length);
void drawFerry(Canvas& canvas, Point foot);
void drawStall(Canvas& canvas, Point foot);
void drawWeaponRack(Canvas& canvas, Point foot);
void drawTarget(Canvas& canvas, Point foot);
void drawDrum(Canvas& canvas, Point foot);
void drawStoneLantern(Canvas& canvas, Point foot);
/// Hangs from `hook`.
void drawPaperLantern(Canvas& canvas, Point hook);
/// A tall hanging flag that bears one character.
void drawStandard(Canvas& canvas, Point foot, char32_t character, Colour cloth, Colour writing);

}  // namespace varnel::art
