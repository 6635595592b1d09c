/*
 * Holds colours as four doubles and derives shades from them by blending, all of it usable in
 * constant expressions. Hex literals enter through `rgb`; `lighter` and `darker` then go through
 * `mix` towards a fixed tint that is given the colour's own alpha, so shading leaves transparency
 * as it was.
 */
#pragma once

#include <cstdint>

namespace varnel::art {

/// Channels run from 0 to 1 and are not premultiplied.
struct Colour {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;
};

// Red is the highest of the three bytes: 0xc8452d gives 200, 69 and 45, each over 255. Higher bits
// are masked away, so alpha comes from the second argument alone.
constexpr Colour rgb(std::uint32_t hex, double alpha = 1) {
  return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

constexpr Colour withAlpha(Colour colour, double alpha) { return {colour.red, colour.green, colour.blue, alpha}; }

// The share is not clamped: 0 gives `from`, 1 gives `to`, and a share outside that range runs past
// them.
constexpr Colour mix(Colour from, Colour to, double share) {
  const auto blend = [share](double a, double b) { return a + (b - a) * share; };
  return {blend(from.red, to.red), blend(from.green, to.green), blend(from.blue, to.blue), blend(from.alpha, to.alpha)};
}

/// The colour in sunlight, which is warm rather than white.
constexpr Colour lighter(Colour colour, double share = 0.25) { return mix(colour, rgb(0xfff6dc, colour.alpha), share); }

/// The colour in shadow, which leans to violet rather than black.
constexpr Colour darker(Colour colour, double share = 0.25) { return mix(colour, rgb(0x281428, colour.alpha), share); }

constexpr Colour kInk = rgb(0x2b1d16);
constexpr Colour kVermilion = rgb(0xc8452d);
constexpr Colour kGold = rgb(0xe0b04c);
constexpr Colour kJade = rgb(0x4f8a6b);
constexpr Colour kIndigo = rgb(0x2f4468);
constexpr Colour kParchment = rgb(0xead9b0);
constexpr Colour kEarth = rgb(0x9a7448);
constexpr Colour kGrass = rgb(0x7fa356);
constexpr Colour kWater = rgb(0x4f8fa8);
constexpr Colour kOchre = rgb(0xc4903e);
constexpr Colour kIron = rgb(0x7b8494);
constexpr Colour kSteel = rgb(0xcfd8de);
constexpr Colour kWood = rgb(0x80532f);
constexpr Colour kStraw = rgb(0xd9b96a);
constexpr Colour kWhite = rgb(0xfffaf0);

}  // namespace varnel::art
