/*
 * Declares emblem functions that all take just a canvas, so that tables can hold them and other
 * drawings can place them, with size and ground left to the caller.
 */
#pragma once

#include "art/canvas/canvas.h"

/// Emblems of the commands and of an officer's values.
namespace varnel::art::symbols {

void boot(Canvas& canvas);
void officer(Canvas& canvas);
void halt(Canvas& canvas);
void turnBack(Canvas& canvas);
void cross(Canvas& canvas);
void bundle(Canvas& canvas);
void fan(Canvas& canvas);
void shield(Canvas& canvas);
void ring(Canvas& canvas);
void flag(Canvas& canvas);
void heart(Canvas& canvas);
void lantern(Canvas& canvas);
void book(Canvas& canvas);
void inkBrush(Canvas& canvas);
void door(Canvas& canvas);
void crossedSwords(Canvas& canvas);

}  // namespace varnel::art::symbols
