#pragma once

#include <functional>

#include "platform/io/http.h"

namespace varnel {

/// The one thread on which timers, finished loads and replies take turns. The host moves its clock.
class EventLoop {
 public:
  /// Milliseconds since the start.
  double now() const;

  /// Runs the task on a later turn, never from inside this call. Tasks run in the order in which they were posted.
  void post(std::function<void()> task);

  HttpClient& http();
};

/// A repeating timer that keeps its rate whatever the frames do. It stops when it is destroyed, which its own tick may
/// bring about, and it may outlive the loop.
class Timer {
 public:
  /// A delay below 1 ms counts as 1 ms. With a `repeatCount` above 0 the timer stops after that many ticks.
  Timer(EventLoop& loop, double delayMs, std::function<void()> tick, int repeatCount = 0);

  /// The next tick comes one whole delay from now, also when the timer was running.
  void start();
  void stop();
  bool running() const;
};

}  // namespace varnel
