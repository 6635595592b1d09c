#include "platform/display/pixel_rows.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/display/pixel.h"

namespace varnel {
namespace {

// Every picture that is loaded and every battle frame passes through here. Left to itself the compiler multiplies
// channels in 32 bits, which takes several times as long, so four pixels are worked on as eight 16-bit halves.
using Quad [[gnu::vector_size(16)]] = std::uint32_t;
using Halves [[gnu::vector_size(16)]] = std::uint16_t;

constexpr std::size_t kPixelBytes = sizeof(std::uint32_t);

Quad scaledQuad(Quad pixels, Quad factors) {
  const auto factor = std::bit_cast<Halves>(factors | factors << 16);
  const auto scale = [factor](Halves channels) {
    const Halves product = channels * factor + 0x80;
    return (product + (product >> 8)) >> 8;
  };
  const auto halves = std::bit_cast<Halves>(pixels);
  return std::bit_cast<Quad>(scale(halves & 0xFF) | scale(halves >> 8) << 8);
}

Quad fromBigEndian(Quad pixels) {
  if constexpr (std::endian::native == std::endian::big) return pixels;
  const auto halves = std::bit_cast<Halves>(pixels << 16 | pixels >> 16);
  return std::bit_cast<Quad>(halves << 8 | halves >> 8);
}

/// Replaces the pixels at `to` by `combine(from, to)`, four at a time.
template <class Combine>
void combineQuads(const void* from, std::uint32_t* to, std::size_t count, Combine combine) {
  const auto step = [&](std::size_t at, std::size_t bytes) {
    Quad source{};
    Quad target{};
    std::memcpy(&source, static_cast<const char*>(from) + at * kPixelBytes, bytes);
    std::memcpy(&target, to + at, bytes);
    target = combine(source, target);
    std::memcpy(to + at, &target, bytes);
  };
  const std::size_t rest = count % 4;
  for (std::size_t at = 0; at < count - rest; at += 4) step(at, sizeof(Quad));
  if (rest > 0) step(count - rest, rest * kPixelBytes);
}

}  // namespace

void readArgbRow(const char* from, std::uint32_t* to, std::size_t count) {
  combineQuads(from, to, count, [](Quad bytes, Quad) {
    const Quad colours = fromBigEndian(bytes);
    return scaledQuad(colours | opaque(0), colours >> 24);
  });
}

void blendRow(const std::uint32_t* from, std::uint32_t* to, std::size_t count) {
  combineQuads(from, to, count, [](Quad top, Quad bottom) { return top + scaledQuad(bottom, ~top >> 24); });
}

void copyColoursOfRow(const std::uint32_t* from, std::uint32_t* to, std::size_t count) {
  std::uint32_t common = opaque(0);
  for (std::size_t at = 0; at < count; ++at) common &= to[at] = from[at];
  if (common == opaque(0)) return;
  std::transform(to, to + count, to, [](std::uint32_t pixel) { return opaque(straight(pixel)); });
}

}  // namespace varnel
