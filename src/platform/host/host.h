#pragma once

#include <cmath>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

#include "platform/display/stage.h"
#include "platform/host/audio.h"
#include "platform/host/event_loop.h"
#include "platform/io/log.h"

namespace varnel {

/// Everything that a game has of the world outside: clock, pointer, screen, sound and random numbers. A host serves
/// one application and outlives it.
class Host {
 public:
  virtual ~Host() = default;

  Log log;

  Stage& stage() { return *stage_; }
  EventLoop& loop() { return loop_; }
  const EventLoop& loop() const { return loop_; }
  virtual Audio& audio() = 0;

  /// Uniform in [0, 1).
  virtual double random() = 0;
  std::tm localTime() const;

  /// Opens an http or https address in the system browser, and reports any other.
  void openLink(const std::string& address);

  /// Ends the application: no frame, timer, load or input is delivered after the present one.
  void exit() { loop_.stop(); }
  bool exited() const { return loop_.stopped(); }

 protected:
  /// When the next display frame is due, on the loop's clock.
  double nextFrame() const;
  /// Moves the clock on, through the timers, loads and frames that fall on the way.
  void advanceTo(double time);

  /// Uniform in [0, 1), and the same on every machine.
  static double fractionOf(std::uint64_t randomBits) { return std::ldexp(static_cast<double>(randomBits >> 11), -53); }

 private:
  virtual void showInBrowser(const std::string& address) = 0;
  /// Lets requests in flight get on, once a frame.
  virtual void pollRequests() = 0;

  EventLoop loop_;
  std::shared_ptr<Stage> stage_ = std::make_shared<Stage>();
  long long framesRun_ = 0;
};

}  // namespace varnel
