/*
 * Paints the ground of a map in two passes and offers the helpers that describe and pave it. A
 * caller's function names the soil at a point. The painting first samples it once per pixel into a
 * survey, then colours the pixels from that survey and scatters small details over them by the
 * same record. Colour near a shore depends on neighbouring soils, so the survey must be complete
 * before the first pixel is painted. Paving stands apart and needs no survey.
 */
#include "art/scenery/ground.h"

#include <limits>

#include "art/canvas/random.h"
#include "art/motifs/motifs.h"
#include "art/scenery/texture.h"

namespace varnel::art {
namespace {

constexpr double kWaterline = 0.4;
constexpr Colour kDryGrass = rgb(0xb0b464);
constexpr Colour kLushGrass = rgb(0x6c9850);
constexpr Colour kDust = rgb(0xcfb07c);
constexpr Colour kSand = rgb(0xd4c490);
constexpr Colour kMire = rgb(0x78885a);
constexpr Colour kShallows = rgb(0x8cb8a8);
constexpr Colour kDeeps = rgb(0x437f9c);

/// The soil under every pixel, kept because a bank is shaded by what lies next to it.
class Survey {
 public:
  Survey(int width, int height, const std::function<Soil(Point)>& soilAt) : width_(width), height_(height) {
    soils_.reserve(static_cast<std::size_t>(width) * height);
    for (double y = 0; y < height; ++y) {
      for (double x = 0; x < width; ++x) {
        // The two shifts read the noise at different places, so the edges wander freely in both
        // directions and not along one diagonal.
        Soil soil = soilAt({x + 7 * roughNoise({x, y}, 41), y + 7 * roughNoise({y + 900, x}, 41)});
        // Marsh breaks its own water level up into pools and hummocks; x is squeezed by 0.6, which
        // draws the patches out sideways.
        if (soil.marsh > 0) soil.water += soil.marsh * 0.2 * roughNoise({x * 0.6, y}, 12);
        soils_.push_back(soil);
      }
    }
  }

  // Drops the fraction and clamps to the canvas, so a look one pixel past the border gets the
  // border's soil. The index relies on the constructor filling row by row.
  const Soil& at(Point point) const {
    return soils_[std::clamp(static_cast<int>(point.y), 0, height_ - 1) * width_ +
                  std::clamp(static_cast<int>(point.x), 0, width_ - 1)];
  }

  /// About how many pixels out from the shore a point lies; negative on land.
  double offshore(Point point) const {
    // Water level above the waterline, divided by how fast it changes per pixel, gives a distance:
    // level 0.5 with a slope of 0.02 lies 0.1 / 0.022, about 4.5 pixels out. The added 0.002 keeps
    // level water from dividing by zero.
    const auto slope = [&](Point step) { return (at(point + step).water - at(point - step).water) / 2; };
    return (at(point).water - kWaterline) / (length({slope({1, 0}), slope({0, 1})}) + 0.002);
  }

 private:
  int width_;
  int height_;
  std::vector<Soil> soils_;
};

Colour landColour(Point point, const Soil& soil) {
  const double mottle = roughNoise({point.x * 0.6, point.y}, 9);
  const double patch = roughNoise({point.x * 0.7, point.y}, 70) + 0.22 * mottle;
  Colour colour = mix(mix(kLushGrass, kGrass, ramp(patch, -0.34, -0.24)), kDryGrass,
                      0.25 * ramp(patch, 0, 0.1) + 0.35 * ramp(patch, 0.28, 0.38));
  // From here each layer covers the ones before it: shade, marsh, rock, trodden verge, dust, then
  // sand. Changing the order changes what wins where soils overlap.
  colour = mix(colour, rgb(0x40683e), 0.7 * ramp(soil.shade + 0.15 * mottle, 0.25, 0.75));
  colour = mix(colour, kMire, ramp(soil.marsh + 0.15 * mottle, 0.3, 0.55));
  colour = mix(colour, mix(rgb(0xa89c68), rgb(0x585450), ramp(soil.rock, 0.55, 0.9)),
               ramp(soil.rock + 0.1 * mottle, 0.15, 0.5));
  const double worn = soil.road + 0.13 * mottle;
  colour = mix(colour, mix(kEarth, kDryGrass, 0.3), 0.7 * ramp(worn, 0.42, 0.56));
  colour = mix(colour, toned(kDust, 0.16 * patch), ramp(worn, 0.56, 0.64));
  // The beach begins at a water share near 0.25, well before the waterline of 0.4, and gives way
  // as the marsh share rises from 0.1 to 0.5.
  colour = mix(colour, kSand, ramp(soil.water + 0.05 * mottle, 0.25, 0.3) * ramp(soil.marsh, 0.5, 0.1));
  return toned(colour, 0.06 * mottle);
}

Colour groundColour(Point point, const Survey& survey) {
  const Soil& soil = survey.at(point);
  const double offshore = survey.offshore(point);
  // Further than two pixels inland no water, foam or ink can show, so the rest is skipped.
  if (offshore < -2) return landColour(point, soil);

  const double swell = roughNoise({point.x * 0.3, point.y}, 7);
  const double depth = soil.water + 0.05 * swell;
  Colour water = mix(mix(kShallows, kWater, ramp(depth, 0.55, 0.8)), kDeeps, ramp(depth, 0.88, 1.02));
  water = lighter(water, 0.09 * ramp(swell, 0.2, 0.3));
  // A line of foam centred three pixels out; it is gone 1.4 pixels to either side, and fades in
  // marsh.
  water = mix(water, kFoam, 0.5 * ramp(std::abs(offshore - 3), 1.4, 0.2) * ramp(soil.marsh, 0.7, 0.2));
  // Looks up and slightly left: if land lies there, this water is in the shadow of the bank.
  water = darker(water, 0.25 * ramp(survey.offshore(point - Point{1, 3}), 1, -1));
  if (offshore > 2) return water;
  const Colour shore = mix(landColour(point, soil), water, ramp(offshore, -0.5, 0.5));
  // The ink line is strongest at the shore itself and gone 1.2 pixels away. Full marsh weakens it
  // from 0.55 to 0.25.
  return mix(shore, kInk, (0.55 - 0.3 * soil.marsh) * ramp(std::abs(offshore), 1.2, 0));
}

void drawTuft(Canvas& canvas, Point foot, Random& random) {
  if (random.chance(0.06)) {
    const Colour petal = random.chance(0.5) ? kWhite : kFlameHeart;
    for (int i = 0; i < 3; ++i) canvas.fill(circle(foot + random.within({-5, -3}, {5, 3}), 1.2), petal);
    return;
  }
  const Colour colour = random.chance(0.6) ? rgb(0x4c7440, 0.7) : rgb(0xc8d080, 0.7);
  for (const double lean : {-1, 0, 1}) {
    // The outer blades lean 3.5 pixels to their side, and the negative y points them up the
    // canvas.
    const Point tip = foot + Point{lean * 3.5, -random.between(3, 6.5)};
    canvas.fill(leaf(foot + Point{lean, 0}, {foot.x + lean, tip.y + 2}, tip, 1.2), colour);
  }
}

void scatterDetails(Canvas& canvas, const Survey& survey) {
  Random random(1);
  const Point size{static_cast<double>(canvas.width()), static_cast<double>(canvas.height())};
  // One try for every 330 pixels, so 660 by 500 gives 1000. Tries that land on a shore, a road's
  // verge or rock may draw nothing, which leaves those edges clear.
  for (int left = canvas.width() * canvas.height() / 330; left > 0; --left) {
    const Point at = random.within({}, size);
    const Soil& soil = survey.at(at);
    if (soil.water > 0.85) {
      if (random.chance(0.3)) canvas.stroke(Path("M-8 0 Q-4 2 0 -1 Q4 2 8 0").moved(at), withAlpha(kFoam, 0.4));
    } else if (soil.road > 0.62 && soil.water < 0.3) {
      const double radius = random.between(0.8, 2.2);
      if (random.chance(0.5)) canvas.solid(ellipse(at, radius * 1.4, radius), mix(kDust, kEarth, 0.3), {0, 0.8, 0.6});
    } else if (soil.water < 0.22 && soil.road < 0.5 && soil.rock < 0.5) {
      drawTuft(canvas, at, random);
    }
  }
}

}  // namespace

Soil mix(const Soil& from, const Soil& to, double share) {
  // The share is not clamped: 0 gives the first soil, 1 the second, and values beyond run past
  // them. The list below must keep the order of the fields in Soil.
  const auto blend = [&](double Soil::*part) { return from.*part + (to.*part - from.*part) * share; };
  return {blend(&Soil::water), blend(&Soil::road), blend(&Soil::marsh), blend(&Soil::shade), blend(&Soil::rock)};
}

// Finds the nearest leg by squared distance and takes one root at the end. For a width of 40 the
// middle gets 0.5 + 20/48, about 0.92, the edge 0.5, and 44 pixels from the middle 0. A course of
// fewer than two points has no legs and yields 0.
double strip(Point point, const std::vector<Point>& course, double width) {
  constexpr double kVerge = 48;
  double nearest = std::numeric_limits<double>::max();
  for (std::size_t i = 1; i < course.size(); ++i) {
    const Point leg = course[i] - course[i - 1];
    const Point offset = point - course[i - 1];
    const double along = (offset.x * leg.x + offset.y * leg.y) / (leg.x * leg.x + leg.y * leg.y);
    // Clamping keeps the nearest place on the leg itself, which rounds off the ends and corners of
    // the strip.
    const Point apart = offset - leg * std::clamp(along, 0.0, 1.0);
    nearest = std::min(nearest, apart.x * apart.x + apart.y * apart.y);
  }
  return std::clamp(0.5 + (width / 2 - std::sqrt(nearest)) / kVerge, 0.0, 1.0);
}

void paintGround(Canvas& canvas, const std::function<Soil(Point)>& soilAt) {
  const Survey survey(canvas.width(), canvas.height(), soilAt);
  paintPixels(canvas, [&](Point point) { return groundColour(point, survey); });
  scatterDetails(canvas, survey);
}

void pave(Canvas& canvas, Point from, Point to, double size, Colour colour) {
  // Keeps the clip to this call, since callers go on to draw outside the rectangle.
  const auto inside = canvas.scope();
  canvas.clip(rectangle(from.x, from.y, to.x - from.x, to.y - from.y));
  // This darker wash is what shows as joints through the gaps of 1.2 pixels between stones.
  canvas.wash(darker(colour, 0.3));
  // The courses are counted from the origin, so that neighbouring rectangles join without a seam.
  const double width = size * 2;
  // With a top of 190 and a size of 20 the first row is 9, at 180, and the clip trims its upper
  // half. Odd rows start half a stone further left.
  for (double row = std::floor(from.y / size); row * size < to.y; ++row) {
    for (double x = std::floor(from.x / width) * width - std::fmod(row, 2) * size; x < to.x; x += width) {
      const Point corner{x + 0.6, row * size + 0.6};
      // The tone depends on the stone's own corner, so a stone cut by two neighbouring rectangles
      // of one colour matches on both sides.
      const Colour stone = toned(colour, 0.07 * noise(corner, 1) + 0.07 * noise(corner, 90));
      canvas.fill(roundedRectangle(corner.x, corner.y, width - 1.2, size - 1.2, 1.6), stone);
      canvas.fill(rectangle(corner.x + 1, corner.y, width - 3, 1), lighter(stone, 0.2));
    }
  }
}

}  // namespace varnel::art
