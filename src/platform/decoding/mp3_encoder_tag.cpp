#include "platform/decoding/mp3_encoder_tag.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "platform/decoding/data_error.h"

namespace varnel {
namespace {

/// More than the header of a frame, its check, its side information, the Xing header and the extension take.
constexpr std::size_t kFrameHead = 256;

std::uint8_t byteAt(std::span<const char> bytes, std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); }

std::uint32_t bigEndianAt(std::span<const char> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(byteAt(bytes, at)) << 24 | static_cast<std::uint32_t>(byteAt(bytes, at + 1)) << 16 |
         static_cast<std::uint32_t>(byteAt(bytes, at + 2)) << 8 | byteAt(bytes, at + 3);
}

/// Where the first frame begins: after an ID3v2 tag, whose size is written in seven bits a byte.
std::uint64_t firstFrameOf(const ByteSource& file) {
  std::array<char, 10> head{};
  if (file.read(0, head) < head.size() || std::string_view(head.data(), 3) != "ID3") return 0;
  std::uint64_t size = 0;
  for (std::size_t at = 6; at < head.size(); ++at) {
    if (byteAt(head, at) >= 0x80) return 0;
    size = size << 7 | byteAt(head, at);
  }
  const bool footer = (byteAt(head, 5) & 0x10) != 0;
  return head.size() + size + (footer ? head.size() : 0);
}

}  // namespace

bool Mp3EncoderTag::countHolds(std::uint64_t fileSize) const {
  return static_cast<std::uint64_t>(frames) * kLongestFrame >= fileSize - std::min(frameAt, fileSize);
}

bool Mp3EncoderTag::leavesSamples() const {
  const auto samples = static_cast<std::uint64_t>(frames) * static_cast<std::uint64_t>(samplesAFrame);
  return static_cast<std::uint64_t>(delay) + static_cast<std::uint64_t>(std::max(padding, kDecoderDelay)) < samples;
}

std::optional<Mp3EncoderTag> mp3EncoderTag(const ByteSource& file) {
  try {
    const std::uint64_t frameAt = firstFrameOf(file);
    std::array<char, kFrameHead> frame{};
    const std::span<const char> bytes(frame.data(), file.read(frameAt, frame));
    if (bytes.size() < 4 || byteAt(bytes, 0) != 0xFF || (byteAt(bytes, 1) & 0xE0) != 0xE0) return std::nullopt;
    // The version: 3 for MPEG-1, 2 for MPEG-2, 0 for MPEG-2.5, and 1 for none.
    const int version = (byteAt(bytes, 1) >> 3) & 3;
    const int layer = (byteAt(bytes, 1) >> 1) & 3;
    const bool checked = (byteAt(bytes, 1) & 1) == 0;
    const int bitrateIndex = byteAt(bytes, 2) >> 4;
    const int rateIndex = (byteAt(bytes, 2) >> 2) & 3;
    const bool padded = ((byteAt(bytes, 2) >> 1) & 1) != 0;
    const bool mono = (byteAt(bytes, 3) >> 6) == 3;
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return std::nullopt;

    const bool mpeg1 = version == 3;
    constexpr std::array kMpeg1Kbps{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    constexpr std::array kMpeg2Kbps{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    constexpr std::array kMpeg1Rates{44100, 48000, 32000};
    const int rate = kMpeg1Rates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const int bitsASecond = (mpeg1 ? kMpeg1Kbps : kMpeg2Kbps)[bitrateIndex] * 1000;
    const std::size_t frameLength = (mpeg1 ? 144 : 72) * bitsASecond / rate + (padded ? 1 : 0);

    const std::size_t sideInformation = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    std::size_t at = 4 + (checked ? 2 : 0) + sideInformation;
    const std::size_t end = std::min(bytes.size(), frameLength);
    if (at + 12 > end) return std::nullopt;
    const std::string_view magic(&bytes[at], 4);
    if (magic != "Xing" && magic != "Info") return std::nullopt;
    const std::uint32_t fields = bigEndianAt(bytes, at + 4);
    // Without a count of frames the decoder does not trim.
    if ((fields & 1) == 0) return std::nullopt;
    Mp3EncoderTag tag;
    tag.frameAt = frameAt;
    tag.headerAt = frameAt + at;
    at += 8;
    tag.frames = bigEndianAt(bytes, at);
    tag.samplesAFrame = mpeg1 ? 1152 : 576;
    // Then the count of bytes, a table of contents and a quality, each where the fields say so.
    at += 4 + ((fields & 2) != 0 ? 4 : 0) + ((fields & 4) != 0 ? 100 : 0) + ((fields & 8) != 0 ? 4 : 0);
    // The extension: the encoder's name and version (9 bytes), its method, lowpass, peak, two gains, flags and
    // bitrate (12), then the delay and the padding.
    constexpr std::size_t kTrimInExtension = 21;
    at += kTrimInExtension;
    if (at + 3 > end) return std::nullopt;
    tag.trimAt = frameAt + at;
    tag.delay = byteAt(bytes, at) << 4 | byteAt(bytes, at + 1) >> 4;
    tag.padding = (byteAt(bytes, at + 1) & 0x0F) << 8 | byteAt(bytes, at + 2);
    return tag;
  } catch (const DataError&) {
    return std::nullopt;
  }
}

}  // namespace varnel
