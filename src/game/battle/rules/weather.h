#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace varnel {

enum WeatherKind : int { kClear, kCloudy, kRain, kDownpour, kSnow, kWeatherCount };

/// The percentage of each weather.
using WeatherChances = std::array<int, kWeatherCount>;
constexpr WeatherChances kUsualWeather{60, 30, 10, 0, 0};

/// Empty for an index that is no weather.
std::string_view weatherName(int index);

/// The weather that a draw picks; none when the percentages do not reach it.
std::optional<int> drawWeather(const WeatherChances& chances, double draw);

}  // namespace varnel
