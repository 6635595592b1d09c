#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varnel {

/// The bytes of a sound of so many frames at one level, encoded by the sound library as `format` (a container and an
/// encoding, as it numbers them). Throws if the library cannot write it.
std::string encodedSound(int format, int channels, int rate, int frames, float level = 0.5F);
/// The same for these samples, the channels of each frame one after the other.
std::string encodedSound(int format, int channels, int rate, const std::vector<float>& samples);

/// An MP3 file whose Info or Xing header, written with all its fields and the encoder's extension, says that the file
/// has so many frames, and that its encoder put so many samples before the sound and after it (12 bits each).
std::string retaggedMp3(std::string mp3, std::uint32_t frames, int delay, int padding);

}  // namespace varnel
