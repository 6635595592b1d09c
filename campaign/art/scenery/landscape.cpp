/*
 * Paints far views in ink wash: sky, ranges of peaks, and a lake that mirrors what is already on
 * the canvas. A peak is a height for each column, from which its pixels are shaded and its ridge
 * dabbed with scrub. The skyline combines sky and two ranges, far before near. The lake must come
 * after whatever it is to reflect.
 */
#include "art/scenery/landscape.h"

#include "art/canvas/random.h"
#include "art/scenery/texture.h"

namespace varnel::art {
namespace {

double heightAt(const Peak& peak, double x) {
  // The distance from the summit is counted in peak widths and bent by noise, so the slopes are
  // uneven.
  const double across = (x - peak.x) / peak.width + 0.16 * noise({x, peak.x}, peak.width * 0.5);
  const auto dome = [across](double middle, double width) {
    // The dome is 1 at its middle and about 0.37 one width away.
    return std::exp(-std::pow(std::abs(across - middle) / width, 2.4));
  };
  // A shoulder on each side, one higher than the other, keeps the peak from being a plain cone.
  const double tilt = 0.2 * noise({peak.x, peak.height}, 1);
  // Taking the highest dome, not the sum, leaves a notch where two cross and keeps the shoulders
  // from raising the summit. The last, low and wide, forms the skirt.
  const double profile =
      std::max({dome(0, 0.8), (0.62 + tilt) * dome(-0.68, 0.5), (0.56 - tilt) * dome(0.74, 0.52), 0.3 * dome(0, 1.7)});
  return peak.height * profile * (1 + 0.1 * roughNoise({x, peak.height}, 15));
}

/// Dabs of the brush along the ridge, for trees too far off to draw.
void dabScrub(Canvas& canvas, double foot, const Peak& peak, Colour ink) {
  // Seeding from the height gives a peak the same scrub each time it is painted.
  Random random(static_cast<std::uint32_t>(peak.height));
  for (double left = peak.height * 0.7; left > 0; --left) {
    const double x = peak.x + random.between(-1, 1) * peak.width;
    // Squaring a number from 0 to 4 sets dabs up to 16 pixels below the ridge but crowds them near
    // it.
    const double height = heightAt(peak, x) - std::pow(random.between(0, 4), 2);
    // Skipping where the noise is negative gathers the scrub into clumps.
    if (noise({x, height}, 14) < 0) continue;
    const double radius = random.between(0.8, 1.6) + peak.height / 200;
    canvas.fill(ellipse({x, foot - height}, radius * 1.5, radius * 0.7),
                withAlpha(ink, 0.6 * ramp(height / peak.height, 0.25, 0.8)));
  }
}

void paintPeak(Canvas& canvas, double foot, const Peak& peak, Colour ink, Colour mist) {
  std::vector<double> heights(canvas.width());
  // The height depends on the column alone, so it is worked out once and not for each pixel below.
  for (int x = 0; x < canvas.width(); ++x) heights[x] = heightAt(peak, x);
  const auto colourAt = [&](Point point) {
    const double height = heights[static_cast<std::size_t>(point.x)];
    const double depth = point.y - (foot - height);
    if (depth < -1 || point.y > foot) return withAlpha(ink, 0);
    // The folds of the rock fan out from the summit, as a dry brush would lay them.
    const double across = (point.x - peak.x) / (0.45 + (point.y - foot + peak.height) / peak.height);
    const double fold = roughNoise({across + 9 * noise(point, 19) + peak.x, point.y * 0.28}, 13);
    // Creases follow the thin lines where the fold noise crosses zero, and a second noise breaks
    // them up.
    const double crease = ramp(std::abs(fold), 0.09, 0) * ramp(noise(point, 27), -0.3, 0.5);
    const double lee = ramp(across / peak.width + 0.7 * fold, -0.3, 0.4);
    // The last term lays extra ink along the top nine pixels, which draws the ridge.
    const double wet = 0.5 + 0.24 * lee + 0.16 * fold + 0.22 * crease + 0.3 * ramp(depth, 9, 0);
    const double altitude = (foot - point.y) / peak.height;
    const double clear = ramp(altitude + 0.2 * roughNoise({point.x * 0.3, point.y}, 22), -0.05, 0.8);
    const double cover = ramp(depth, -1, 1) * ramp(altitude, 0, 0.22);
    // The terms of wet can add up to more than 1, hence the limit. Mist replaces ink towards the
    // foot, and cover then thins the paint away altogether.
    return withAlpha(mix(mist, ink, std::min(1.0, wet * clear)), cover);
  };
  // The allowance of a tenth covers the roughness that can lift the ridge above the peak's nominal
  // height.
  paintPixels(canvas, colourAt, std::max(0, static_cast<int>(foot - peak.height * 1.1)));
  dabScrub(canvas, foot, peak, ink);
}

}  // namespace

void paintSky(Canvas& canvas, double horizon, const Hour& hour) {
  paintPixels(canvas, [&](Point point) {
    // Squeezing x to 0.16 stretches the clouds to about six times their height.
    const double cloud = roughNoise({point.x * 0.16, point.y}, 26);
    return mix(hour.zenith, hour.horizon, ramp(point.y / horizon + 0.22 * cloud, -0.1, 1));
  });
}

void paintRange(Canvas& canvas, double foot, const std::vector<Peak>& peaks, Colour ink, Colour mist) {
  for (const Peak& peak : peaks) paintPeak(canvas, foot, peak, ink, mist);
}

void paintLake(Canvas& canvas, double horizon, const Hour& hour) {
  // The rows below are painted over one by one, so the reflection is read from a copy taken first.
  Canvas above(canvas.width(), canvas.height());
  above.draw(canvas);
  const double width = canvas.width();
  for (double y = horizon; y < canvas.height(); ++y) {
    const double depth = y - horizon;
    const auto kept = canvas.scope();
    canvas.clip(rectangle(0, y, width, 1));
    canvas.wash(mix(hour.horizon, hour.farHills, 0.5 * ramp(depth, 0, canvas.height() - horizon)));
    const double sway = std::round((1 + depth * 0.06) * noise({0, y}, 1.8));
    // The copy is shifted down by twice the depth plus one: with the horizon at 300, row 304 shows
    // row 295. The sway above widens with depth, like ripples closer to the viewer.
    canvas.draw(above, {sway, 2 * depth + 1}, 0.45);
  }
  Random random(2);
  for (int i = 0; i < 90; ++i) {
    const Point at = random.within({0, horizon + 4}, {width, static_cast<double>(canvas.height())});
    const Point reach{random.between(8, 22) + (at.y - horizon) * 0.2, 0};
    canvas.fill(leaf(at - reach, at, at + reach, 1.2),
                withAlpha(i % 3 == 0 ? hour.farHills : lighter(hour.horizon), 0.45));
  }
}

Canvas paintSkyline(int width, int height, const Hour& hour) {
  Canvas canvas(width, height);
  paintSky(canvas, height, hour);
  Random random(4);
  for (const double nearness : {0.0, 0.7}) {
    std::vector<Peak> peaks;
    // Peaks stand 70 to 130 pixels apart, and the near range is lowered to 0.72 of the height so
    // that the far one shows above it.
    for (double x = 0; x < width; x += random.between(70, 130)) {
      peaks.push_back({x, height * random.between(0.6, 1) * (1 - nearness * 0.4), random.between(40, 70)});
    }
    // The foot lies a tenth below the strip, which puts the faintest part of the mist out of
    // sight.
    paintRange(canvas, height * 1.1, peaks, mix(hour.farHills, hour.nearHills, nearness), hour.horizon);
  }
  return canvas;
}

}  // namespace varnel::art
