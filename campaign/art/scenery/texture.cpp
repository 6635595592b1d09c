/*
 * Makes repeatable noise from hashed lattice points and paints pictures pixel by pixel. Colours
 * are computed into a separate layer, which is then drawn over the canvas so that their alpha
 * blends. The paper grain uses both halves.
 */
#include "art/scenery/texture.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace varnel::art {
namespace {

double lattice(int column, int row) {
  // The unsigned casts let negative coordinates wrap in a defined way.
  std::uint32_t hash = static_cast<std::uint32_t>(column) * 0x8da6b343U ^ static_cast<std::uint32_t>(row) * 0xd8163841U;
  hash = (hash ^ hash >> 15) * 0x2c1b3c6dU;
  hash = (hash ^ hash >> 13) * 0x297a2d39U;
  // Dividing by 2^31 gives 0 to just under 2, so the result runs from -1 to just under 1.
  return (hash ^ hash >> 16) / 0x1p31 - 1;
}

std::uint32_t premultiplied(Colour colour) {
  const double alpha = std::clamp(colour.alpha, 0.0, 1.0);
  const auto byte = [alpha](double channel) {
    // Cairo's ARGB32 wants channels already multiplied by alpha: white at 0.05 gives 12.75, stored
    // as 13.
    return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0, 1.0) * alpha * 255));
  };
  return byte(1) << 24 | byte(colour.red) << 16 | byte(colour.green) << 8 | byte(colour.blue);
}

}  // namespace

double noise(Point point, double size) {
  const Point place = point * (1 / size);
  // Floor, not a plain cast, keeps cells equal in size across zero.
  const int column = static_cast<int>(std::floor(place.x));
  const int row = static_cast<int>(std::floor(place.y));
  const double across = ramp(place.x - column, 0, 1);
  const auto along = [&](int y) { return lattice(column, y) * (1 - across) + lattice(column + 1, y) * across; };
  const double down = ramp(place.y - row, 0, 1);
  return along(row) * (1 - down) + along(row + 1) * down;
}

double roughNoise(Point point, double size) {
  // The layers are set askew, so that no grid shows.
  const Point askew{point.x * 0.8 + point.y * 0.6, point.y * 0.8 - point.x * 0.6};
  // The weights add up to 1, so the sum stays within -1 and 1.
  return 0.58 * noise(point, size) + 0.28 * noise(askew, size / 2.3) + 0.14 * noise(point, size / 5.1);
}

void paintPixels(Canvas& canvas, const std::function<Colour(Point)>& colourAt, int top) {
  const Canvas layer(canvas.width(), canvas.height());
  // Cairo must be flushed before its memory is touched directly, and told afterwards that the
  // pixels changed.
  cairo_surface_flush(layer.surface());
  unsigned char* const pixels = cairo_image_surface_get_data(layer.surface());
  const int stride = cairo_image_surface_get_stride(layer.surface());
  const int width = layer.width();
  for (int y = top; y < layer.height(); ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = premultiplied(colourAt({static_cast<double>(x), static_cast<double>(y)}));
      std::memcpy(pixels + y * stride + x * sizeof pixel, &pixel, sizeof pixel);
    }
  }
  cairo_surface_mark_dirty(layer.surface());
  canvas.draw(layer);
}

void addGrain(Canvas& canvas) {
  paintPixels(canvas, [](Point point) {
    const double tooth = noise(point, 1.6);
    return withAlpha(tooth > 0 ? kWhite : kInk, std::abs(tooth) * 0.05);
  });
}

}  // namespace varnel::art
