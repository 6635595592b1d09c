#pragma once

#include "art/canvas/canvas.h"

/// Emblems of the things that can be bought, worn and used.
namespace varnel::art::goods {

void herb(Canvas& canvas);
void salve(Canvas& canvas);
void wine(Canvas& canvas);
void cap(Canvas& canvas);
void helm(Canvas& canvas);
void sword(Canvas& canvas);
void blade(Canvas& canvas);
void spear(Canvas& canvas);
void bow(Canvas& canvas);
void scroll(Canvas& canvas);
void staff(Canvas& canvas);
void robe(Canvas& canvas);
void leather(Canvas& canvas);
void mail(Canvas& canvas);
void horse(Canvas& canvas);
void steed(Canvas& canvas);

}  // namespace varnel::art::goods
