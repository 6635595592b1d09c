/*
 * Names a weather by its index and picks one from a draw by adding up percentages.
 */
#include "game/battle/rules/weather.h"

#include "engine/core/number.h"

namespace varnel {

std::string_view weatherName(int index) {
  static constexpr std::array<std::string_view, kWeatherCount> kNames{"晴", "阴", "雨", "豪雨", "雪"};
  return index >= 0 && index < kWeatherCount ? kNames[index] : "";
}

std::optional<int> drawWeather(const WeatherChances& chances, double draw) {
  const int roll = toInteger(draw * 100);
  long long sum = 0;
  for (int index = 0; index < kWeatherCount; ++index) {
    sum += chances[index];
    // With 60, 30 and 10, a roll of 60 fails 60 > 60 but passes 90 > 60, giving index 1.
    if (sum > roll) return index;
  }
  return std::nullopt;
}

}  // namespace varnel
