/*
 * Moves a pool of particles down the view and draws them as streaks for rain or round flakes for
 * snow. Each wet tick may spawn a batch, draws what is in the air, drops what has left the view
 * and then moves the rest. The weather index is looked up anew each tick, so the particles carry
 * only a place and a size.
 */
#include "game/battle/view/weather_fall.h"

#include "engine/display/v_display.h"
#include "game/battle/rules/weather.h"
#include "game/battle/view/camera.h"

namespace varnel {
namespace {

struct Precipitation {
  int perSpawn;
  double streak;  ///< The length of a raindrop.
  double fall;    ///< Pixels a tick.
};
constexpr Precipitation kRainfall{10, 100, 50};
constexpr Precipitation kHeavyRainfall{15, 200, 50};
constexpr Precipitation kSnowfall{5, 0, 5};

constexpr int kSpawnPeriod = 7;
/// Flakes begin within this distance above the view.
constexpr double kSnowCeiling = 200;

// Whatever is neither kind of rain counts as snow, so callers have to rule out dry weather first,
// as drawWeather does.
const Precipitation& precipitationOf(int weatherIndex) {
  if (weatherIndex == kRain) return kRainfall;
  return weatherIndex == kDownpour ? kHeavyRainfall : kSnowfall;
}

}  // namespace

void WeatherFall::drawWeather(Graphics& surface, int weatherIndex, const Draw& draw) {
  if (weatherIndex < kRain || weatherIndex > kSnow) return;
  // spawn sets the counter back to 0, so a batch comes on every seventh wet tick; dry ticks do not
  // count.
  if (++ticksSinceSpawn_ == kSpawnPeriod) spawn(weatherIndex, draw);

  const Precipitation& kind = precipitationOf(weatherIndex);
  for (const auto& [at, size] : particles_) {
    if (weatherIndex == kSnow) {
      VDisplay::drawRoundRect(surface, {at.x, at.y, size, size}, Ink::filled(0xFFFFFF, 0.4), {size, size});
    } else {
      VDisplay::drawLine(surface, at, at + Point{0, kind.streak}, Ink::outline(0xFFFFFF, 0.5));
    }
  }
  // A particle's y is its top end, so a raindrop goes only when the whole streak is below the
  // view.
  std::erase_if(particles_, [](const Particle& particle) { return particle.at.y > SCREEN_HEIGHT; });
  for (Particle& particle : particles_) particle.at.y += kind.fall;
}

void WeatherFall::spawn(int weatherIndex, const Draw& draw) {
  ticksSinceSpawn_ = 0;
  for (int made = 0; made < precipitationOf(weatherIndex).perSpawn; ++made) {
    const double x = draw() * SCREEN_WIDTH;
    if (weatherIndex == kSnow) {
      // For draws from 0 to 1, flakes start between -200 and 0 and measure 2 to 6 pixels.
      const double y = (draw() - 1) * kSnowCeiling;
      particles_.push_back({{x, y}, 2 + draw() * 4});
    } else {
      // The same draws start rain between -960 and -480, so even a streak of 200 begins wholly
      // above the view.
      particles_.push_back({{x, (draw() - 2) * SCREEN_HEIGHT}});
    }
  }
}

}  // namespace varnel
