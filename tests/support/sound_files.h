#pragma once

#include <string>
#include <string_view>

namespace varnel {

/// The bytes of a sound of so many frames at one level, encoded by the sound library as `format` (a container and an
/// encoding, as it numbers them). Throws if the library cannot write it.
std::string encodedSound(int format, int channels, int rate, int frames, float level = 0.5F);

}  // namespace varnel
