#pragma once

#include <cstdint>
#include <optional>

#include "platform/decoding/byte_source.h"

namespace varnel {

/// What the first frame of an MP3 file says of the silence that its encoder put around the sound: a Xing or Info
/// header, which counts the frames, and the encoder's extension to it, which gives the delay before the sound and the
/// padding after it in 12 bits each. The decoder trims both as they are given, which makes a loop as long as its sound.
struct Mp3EncoderTag {
  /// The decoder's own delay, which the tag's delay is counted after, and which a padding always covers: the decoder
  /// takes a shorter one as this long.
  static constexpr int kDecoderDelay = 529;

  /// No layer III frame is longer: MPEG-1's at 320 kbit/s and 32 kHz, or MPEG-2.5's at 160 kbit/s and 8 kHz.
  static constexpr std::uint64_t kLongestFrame = 1441;

  /// Where the first frame begins, where its four letters "Xing" or "Info" lie, and where the three bytes of the delay
  /// and the padding lie in the file.
  std::uint64_t frameAt = 0;
  std::uint64_t headerAt = 0;
  std::uint64_t trimAt = 0;
  std::uint32_t frames = 0;
  int samplesAFrame = 0;
  int delay = 0;
  int padding = 0;

  /// Whether so many frames could hold the file's bytes from the first frame on. The decoder plays no more frames than
  /// are counted, so a count that falls short of that is damaged, and would cut the sound short.
  bool countHolds(std::uint64_t fileSize) const;
  /// Whether the delay and the padding leave any of the samples of the frames counted. A tag whose bytes say
  /// otherwise is damaged, and the decoder would play nothing of its file, or refuse it.
  bool leavesSamples() const;
};

/// The tag of the file's first frame, after an ID3v2 tag if there is one. None where that frame is no layer III
/// frame with such a header and extension, or where the header counts no frames: the decoder then trims nothing.
std::optional<Mp3EncoderTag> mp3EncoderTag(const ByteSource& file);

}  // namespace varnel
