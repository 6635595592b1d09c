#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/compositor.h"
#include "platform/host/host.h"

namespace varnel {

/// A host whose clock moves only when told, so that play is fast and repeats exactly.
class VirtualHost : public Host {
 public:
  explicit VirtualHost(std::uint64_t seed = 1, int screenWidth = 800, int screenHeight = 480);

  /// Runs display frames at 60 a second, with the timers and loads that fall in them. A frame waits for a request in
  /// flight.
  void runFrames(int count);
  /// Moves the clock on by so many milliseconds, with the timers, loads and frames that fall in them.
  void runFor(double ms);

  void move(Point position);
  void down(Point position);
  void up(Point position);
  void tap(Point position);
  void wheel(Point position, int notches);

  /// Every draw from now on is `value`.
  void fixRandom(double value);

  /// Composites the stage as it is now.
  const Compositor& screen();

  /// The names of the tracks and effects started, in order.
  const std::vector<std::string>& soundsPlayed() const;
  /// The name of the track that is playing, or an empty text.
  std::string music() const;
  double musicVolume() const;
  /// Lets the track that is playing reach its end.
  void finishMusic();
  const std::vector<std::string>& linksOpened() const;

  Audio& audio() override;
  double random() override;
  std::tm localTime() const override;
};

}  // namespace varnel
