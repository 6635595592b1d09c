#pragma once

#include "art/canvas/canvas.h"

/// Emblems of the strategies and of the statuses that they leave.
namespace varnel::art::charms {

constexpr Colour kVenom = rgb(0xa868d0);
constexpr Colour kBreeze = rgb(0xd8f4dc);
constexpr Colour kVigour = rgb(0x8ce08a);

void fire(Canvas& canvas);
void wind(Canvas& canvas);
void wave(Canvas& canvas);
void rocks(Canvas& canvas);
void arrowDown(Canvas& canvas);
void arrowUp(Canvas& canvas);
void skull(Canvas& canvas);
void whirl(Canvas& canvas);
void chain(Canvas& canvas);
void talisman(Canvas& canvas);
void bell(Canvas& canvas);
void lotus(Canvas& canvas);

}  // namespace varnel::art::charms
