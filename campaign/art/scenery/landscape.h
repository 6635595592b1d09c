#pragma once

#include "art/canvas/canvas.h"

namespace varnel::art {

/// The light of a far view.
struct Hour {
  Colour zenith;
  Colour horizon;  ///< Also the colour of the mist.
  Colour farHills;
  Colour nearHills;
};

constexpr Hour kPaperDawn{rgb(0xe8d8b0), rgb(0xf6ecd0), rgb(0x7894a0), rgb(0x243c44)};
constexpr Hour kMorning{rgb(0x98c0d0), rgb(0xf0ead0), rgb(0x7c9cb0), rgb(0x3c6460)};
constexpr Hour kSunset{rgb(0x6c5488), rgb(0xffb070), rgb(0x9c6078), rgb(0x40345c)};
constexpr Hour kMoonlight{rgb(0x0c1430), rgb(0x3c5478), rgb(0x243858), rgb(0x0c182c)};
constexpr Hour kBurning{rgb(0x141014), rgb(0x6c3428), rgb(0x382428), rgb(0x181216)};

struct Peak {
  double x;
  double height;
  double width;
};

/// Fills the canvas with a sky that pales towards the row `horizon`, streaked with cloud.
void paintSky(Canvas& canvas, double horizon, const Hour& hour);

/// A range of mountains in ink wash, dark along its ridges and lost in mist at the row `foot`.
void paintRange(Canvas& canvas, double foot, const std::vector<Peak>& peaks, Colour ink, Colour mist);

/// Turns everything below the row `horizon` into still water that mirrors what is above.
void paintLake(Canvas& canvas, double horizon, const Hour& hour);

/// Sky and mountains as a strip, to lie behind a scene.
Canvas paintSkyline(int width, int height, const Hour& hour);

}  // namespace varnel::art
