#pragma once

#include <vector>

#include "game/battle/rules/status.h"
#include "platform/display/graphics.h"

namespace varnel {

/// Rain and snow, falling through the view.
class WeatherFall {
 public:
  /// One tick. In dry weather whatever is in the air stays there, unseen.
  void drawWeather(Graphics& surface, int weatherIndex, const Draw& draw);
  void clear() { particles_.clear(); }

 private:
  struct Particle {
    Point at;
    double size = 0;
  };

  void spawn(int weatherIndex, const Draw& draw);

  int ticksSinceSpawn_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace varnel
