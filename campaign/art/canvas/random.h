#pragma once

#include <cstdint>
#include <random>

#include "art/canvas/point.h"

namespace varnel::art {

/// Seeded chance. The standard distributions differ between libraries, so they are not used.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}

  /// From `low` up to, but not including, `high`.
  double between(double low, double high) { return low + (high - low) * (static_cast<double>(engine_()) / 0x1p32); }
  int below(int count) { return static_cast<int>(between(0, count)); }
  bool chance(double share) { return between(0, 1) < share; }
  Point within(Point low, Point high) { return {between(low.x, high.x), between(low.y, high.y)}; }

 private:
  std::mt19937 engine_;
};

}  // namespace varnel::art
