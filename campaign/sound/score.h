#pragma once

#include <string_view>
#include <vector>

#include "sound/voices.h"

namespace varnel::sound {

/// One player's line in numbered notation. Words are set apart by blanks, and each lasts a beat:
///
///     1 2 3 5 6   the degrees of the pentatonic scale; 0 is a rest
///     1' 6,       an octave higher, an octave lower
///     -           holds the note before
///     35 6-53     signs in one word share its beat equally
///     |           ends a bar of four beats
struct Part {
  Voice voice;
  int octave;  ///< Above the key note.
  double gain;
  std::string_view notes;
};

struct Score {
  double keyHertz;  ///< The pitch of degree 1.
  double beatsPerMinute;
  /// The first sets the length. A shorter one repeats.
  std::vector<Part> parts;

  double seconds() const;
  /// Throws on an unknown sign or a bar of the wrong length.
  Wave play() const;
};

}  // namespace varnel::sound
