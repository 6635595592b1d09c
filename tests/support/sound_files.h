#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varnel {

/// The bytes of a sound of so many frames at one level, encoded by the sound library as `format` (a container and an
/// encoding, as it numbers them). Throws if the library cannot write it.
std::string encodedSound(int format, int channels, int rate, int frames, float level = 0.5F);
/// The same for these samples, the channels of each frame one after the other.
std::string encodedSound(int format, int channels, int rate, const std::vector<float>& samples);

}  // namespace varnel
