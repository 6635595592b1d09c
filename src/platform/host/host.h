#pragma once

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

  Stage& stage();
  EventLoop& loop();
  virtual Audio& audio() = 0;

  /// Uniform in [0, 1).
  virtual double random() = 0;
  virtual std::tm localTime() const = 0;

  /// Opens an http or https address in the system browser, and reports any other.
  void openLink(const std::string& address);

  /// Ends the application: no frame, timer, load or input is delivered after the present one.
  void exit();
  bool exited() const;
};

}  // namespace varnel
