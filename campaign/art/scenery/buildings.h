#pragma once

#include "art/canvas/canvas.h"

namespace varnel::art {

constexpr Colour kSlate = rgb(0x5c6c7c);
constexpr Colour kPlaster = rgb(0xeee0bc);

/// A timber building seen from the front and a little above. Its door is in the middle bay.
struct House {
  double width;
  double wallHeight;
  double roofHeight;
  int bays = 3;
  Colour roof = kSlate;
  Colour timber = kWood;
  bool thatched = false;
};

// Everything here stands on `foot`, the middle of its front edge.

void drawHouse(Canvas& canvas, Point foot, const House& house);
/// A hipped roof with swept eaves, whose front edge runs through `eave`.
void drawRoof(Canvas& canvas, Point eave, double width, double height, Colour colour, bool thatched = false);
void drawTent(Canvas& canvas, Point foot, double width, Colour trim);
/// A stretch of rampart: a face of masonry `height` tall under a walk between battlements.
void drawRampart(Canvas& canvas, Point foot, double width, double height);
void drawPalisade(Canvas& canvas, Point from, Point to, double height);
/// A plank deck on piles, running from left to right along the line through `from`.
void drawDeck(Canvas& canvas, Point from, double length, double breadth);

}  // namespace varnel::art
