#pragma once

#include "sound/wave.h"

namespace varnel::sound {

/// Plays one note. What is struck or plucked rings on beyond `seconds`.
using Voice = Wave (*)(double hertz, double seconds);

Wave zither(double hertz, double seconds);
Wave flute(double hertz, double seconds);
Wave horn(double hertz, double seconds);
Wave drum(double hertz, double seconds);
Wave gong(double hertz, double seconds);

/// Struck metal or, when it is short and low, wood. It has died away after `seconds`.
Wave clang(double hertz, double seconds);
/// Noise that swells and fades while its pitch glides.
Wave rush(double fromHertz, double toHertz, double seconds);
/// Noise below the pitch that starts at once and dies away.
Wave burst(double hertz, double seconds);

}  // namespace varnel::sound
