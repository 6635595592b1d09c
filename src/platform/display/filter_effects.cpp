/*
 * Applies colour, glow, shadow and convolution filters in place to a bitmap of premultiplied
 * pixels. `applyFilter` picks the `apply` overload for the kind of filter that the variant holds;
 * a glow is passed on as a shadow without distance. Lengths in the settings are in stage pixels
 * and are multiplied by `zoom` to get those of the picture. The colour matrix and the convolution
 * work on straight colours and premultiply their results again.
 */
#include "platform/display/filter_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/display/pixel.h"

namespace varnel {
namespace {

// Bit offsets of red, green, blue and alpha, in the order of the rows of a colour matrix.
constexpr std::array kChannelShifts{16, 8, 0, 24};

double channelOf(Argb colour, int channel) { return colour >> kChannelShifts[channel] & 0xFF; }

// Adding 0.5 before the cast cuts off the fraction rounds to the nearest: 99.6 becomes 100, while
// 300 is first held to 255.
Argb asChannel(double value, int channel) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): it is never negative, and `lround` is a call for every channel.
  return static_cast<Argb>(std::clamp(value, 0.0, 255.0) + 0.5) << kChannelShifts[channel];
}

/// Replaces each of `count` values, `stride` apart, by the mean over a window of that width around it.
void boxBlur(float* values, int count, std::ptrdiff_t stride, double window, std::vector<float>& sums) {
  // Such a window would change nothing worth having, and the return also keeps a width of 0 out of
  // the division below.
  if (window <= 1) return;
  // `sums[n]` is the total of the first n values, so a window costs two lookups whatever its
  // width, and `values` can be overwritten while the means are taken.
  sums.assign(count + 1, 0);
  for (int at = 0; at < count; ++at) sums[at + 1] = sums[at] + values[at * stride];
  const auto sumUpTo = [&](float position) {
    position = std::clamp(position, 0.0F, static_cast<float>(count));
    // Stopping at `count - 1` keeps `whole + 1` within `sums` when the position is the very end.
    const int whole = std::min(static_cast<int>(position), count - 1);
    return sums[whole] + (sums[whole + 1] - sums[whole]) * (position - static_cast<float>(whole));
  };
  const auto half = static_cast<float>(window / 2);
  for (int at = 0; at < count; ++at) {
    const float middle = static_cast<float>(at) + 0.5F;
    // The divisor stays the full window at the ends, so values beyond them count as 0: a window of
    // 3 over 10, 10, 10 gives 6.67, 10, 6.67.
    values[at * stride] = (sumUpTo(middle + half) - sumUpTo(middle - half)) / (2 * half);
  }
}

void apply(const DropShadowFilter& filter, BitmapData& picture, Size zoom, const PixelRect& /*bounds*/) {
  const int width = picture.width();
  const int height = picture.height();
  const std::span<std::uint32_t> pixels = picture.pixels();

  std::vector<float> cover(pixels.size());
  std::ranges::transform(pixels, cover.begin(), [](std::uint32_t pixel) { return static_cast<float>(alphaOf(pixel)); });
  std::vector<float> sums;
  // Blurring the rows and then the columns amounts to a box blur in two dimensions; the second
  // pass steps by `width` to walk down a column.
  for (std::ptrdiff_t y = 0; y < height; ++y) boxBlur(&cover[y * width], width, 1, filter.blur * zoom.width, sums);
  for (int x = 0; x < width; ++x) boxBlur(&cover[x], height, width, filter.blur * zoom.height, sums);

  const double angle = filter.angle * std::numbers::pi / 180;
  // The shift is in whole pixels: distance 4 at 45 degrees and zoom 1 is 2.83 each way, rounded to
  // 3.
  const long across = std::lround(filter.distance * std::cos(angle) * zoom.width);
  const long down = std::lround(filter.distance * std::sin(angle) * zoom.height);
  // These limits keep both the pixel and its source in the picture: a shift of 3 starts at row 3,
  // and one of -3 ends three rows early.
  for (long y = std::max(0L, down); y < std::min<long>(height, height + down); ++y) {
    for (long x = std::max(0L, across); x < std::min<long>(width, width + across); ++x) {
      // Strength acts before the clamp and alpha after it, so alpha limits the result: cover 100
      // at strength 3 and alpha 0.5 gives 255, then 127.
      const double alpha =
          std::clamp(cover[(y - down) * width + x - across] * filter.strength, 0.0, 255.0) * filter.alpha;
      std::uint32_t& pixel = pixels[y * width + x];
      pixel = over(pixel, scaled(opaque(filter.colour), static_cast<std::uint32_t>(alpha)));
    }
  }
}

void apply(const GlowFilter& filter, BitmapData& picture, Size zoom, const PixelRect& bounds) {
  apply(DropShadowFilter{0, 0, filter.colour, filter.alpha, filter.blur, filter.strength}, picture, zoom, bounds);
}

void apply(const ColourMatrixFilter& filter, BitmapData& picture, Size /*zoom*/, const PixelRect& /*bounds*/) {
  for (std::uint32_t& pixel : picture.pixels()) {
    // Empty pixels stay empty, even if the matrix has an offset for alpha.
    if (pixel == 0) continue;
    const Argb colour = straight(pixel);
    Argb result = 0;
    for (int channel = 0; channel < 4; ++channel) {
      const double* row = &filter.matrix[channel * std::size_t{5}];
      double value = row[4];
      for (int source = 0; source < 4; ++source) value += row[source] * channelOf(colour, source);
      result |= asChannel(value, channel);
    }
    pixel = premultiplied(result);
  }
}

// Beyond the object's bounds a pixel takes the value of the nearest one within them. Inside, a pixel where nothing is
// drawn counts as transparent black, so that the edges between the parts of the object stand out.
void apply(const ConvolutionFilter& filter, BitmapData& picture, Size zoom, const PixelRect& bounds) {
  const int width = picture.width();
  const int height = picture.height();
  const int left = std::max(bounds.x, 0);
  const int top = std::max(bounds.y, 0);
  // `right` and `bottom` are the last column and row inside, as `std::clamp` includes its upper
  // limit.
  const int right = std::min(bounds.x + bounds.width, width) - 1;
  const int bottom = std::min(bounds.y + bounds.height, height) - 1;
  // `std::clamp` requires limits in order, so bounds that miss the picture leave it unchanged.
  if (left > right || top > bottom) return;
  // The kernel reads this copy, as neighbours in the picture may already have been overwritten.
  std::vector<Argb> colours(picture.pixels().size());
  std::ranges::transform(picture.pixels(), colours.begin(), straight);
  const auto colourAt = [&](int x, int y) {
    return colours[static_cast<std::size_t>(std::clamp(y, top, bottom)) * width + std::clamp(x, left, right)];
  };

  // The taps lie one stage pixel apart, so 2 picture pixels at zoom 2. Below 0.5 the rounded step
  // would be 0 and all nine would read the same pixel.
  const int across = std::max(1, static_cast<int>(std::lround(zoom.width)));
  const int down = std::max(1, static_cast<int>(std::lround(zoom.height)));
  auto pixel = picture.pixels().begin();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, ++pixel) {
      if (*pixel == 0) continue;
      std::array<double, 3> sums{};
      for (int tap = 0; tap < 9; ++tap) {
        // Taps run row by row from the upper left: 4 is the pixel itself and 5 its right
        // neighbour.
        const Argb near = colourAt(x + (tap % 3 - 1) * across, y + (tap / 3 - 1) * down);
        for (int channel = 0; channel < 3; ++channel) sums[channel] += filter.kernel[tap] * channelOf(near, channel);
      }
      *pixel = premultiplied((straight(*pixel) & opaque(0)) | asChannel(sums[0], 0) | asChannel(sums[1], 1) |
                             asChannel(sums[2], 2));
    }
  }
}

}  // namespace

bool hasEffect(const Filter& filter) {
  constexpr ColourMatrixFilter kIdentity{{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}};
  // Variants of different kinds are unequal, so a glow, shadow or convolution counts as an effect
  // whatever its settings.
  return filter != Filter(kIdentity);
}

// A blur spreads half its window to either side. The shadow's whole distance is added whatever its
// angle, so the default one reaches 4 / 2 + 4 = 6.
double filterReach(const Filter& filter) {
  if (const auto* glow = std::get_if<GlowFilter>(&filter)) return glow->blur / 2;
  if (const auto* shadow = std::get_if<DropShadowFilter>(&filter)) return shadow->blur / 2 + std::abs(shadow->distance);
  return 0;
}

void applyFilter(const Filter& filter, BitmapData& picture, Size zoom, const PixelRect& bounds) {
  std::visit([&](const auto& settings) { apply(settings, picture, zoom, bounds); }, filter);
  picture.touch();
}

}  // namespace varnel
