#pragma once

#include "art/canvas/canvas.h"
#include "art/canvas/random.h"

namespace varnel::art {

constexpr Colour kLeafGreen = rgb(0x588c48);
constexpr Colour kLeafGold = rgb(0xd0a03c);
constexpr Colour kLeafRed = rgb(0xc85832);

// Everything here stands on `foot`, and is a little different each time it is drawn.

void drawTree(Canvas& canvas, Point foot, double height, Colour leaves, Random& random);
void drawPine(Canvas& canvas, Point foot, double height, Random& random);
void drawWillow(Canvas& canvas, Point foot, double height, Random& random);
void drawBush(Canvas& canvas, Point foot, double radius, Colour leaves, Random& random);
/// A clump of reeds in white flower.
void drawReeds(Canvas& canvas, Point foot, double height, Random& random, Colour stalk = rgb(0x66783c),
               Colour plume = kWhite);
void drawHill(Canvas& canvas, Point foot, double width, Random& random);
void drawCrag(Canvas& canvas, Point foot, double width, double height, Random& random);

}  // namespace varnel::art
