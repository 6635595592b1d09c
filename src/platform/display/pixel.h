/*
 * Integer arithmetic on 32-bit pixels with alpha in the top byte: converting between straight and
 * premultiplied colours and laying one over the other, with scaled() as the shared step.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/display/geometry.h"

namespace varnel {

constexpr std::uint32_t alphaOf(std::uint32_t pixel) { return pixel >> 24; }

/// Multiplies all four channels by `factor` / 255.
constexpr std::uint32_t scaled(std::uint32_t pixel, std::uint32_t factor) {
  constexpr std::uint32_t kEveryOther = 0x00FF00FF;
  const auto scalePair = [factor](std::uint32_t pair) {
    // Two channels share one multiplication, each with 16 bits of room. Adding 128 and then the
    // high byte rounds the division by 255: 255 times 128 gives 32768, then 32896, then 128.
    const std::uint32_t product = pair * factor + 0x00800080;
    return ((product + ((product >> 8) & kEveryOther)) >> 8) & kEveryOther;
  };
  return scalePair(pixel & kEveryOther) | scalePair((pixel >> 8) & kEveryOther) << 8;
}

constexpr std::uint32_t premultiplied(Argb colour) { return scaled(opaque(colour), alphaOf(colour)); }

constexpr Argb straight(std::uint32_t pixel) {
  const std::uint32_t alpha = alphaOf(pixel);
  // Alpha 0 leaves no colour to recover and would divide by zero.
  if (alpha == 0 || alpha == 0xFF) return alpha == 0 ? 0 : pixel;
  const auto channel = [&](int shift) {
    return std::min(0xFFU, (((pixel >> shift) & 0xFF) * 0xFF + alpha / 2) / alpha) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// One premultiplied pixel laid over another.
constexpr std::uint32_t over(std::uint32_t top, std::uint32_t bottom) {
  return top + scaled(bottom, 0xFF - alphaOf(top));
}

}  // namespace varnel
