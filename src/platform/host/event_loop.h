#pragma once

#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "platform/io/http.h"

namespace varnel {

/// The one thread on which timers, finished loads and replies take turns. The host moves its clock.
class EventLoop {
 public:
  /// Milliseconds since the start.
  double now() const { return now_; }

  /// Runs the task on a later turn, never from inside this call. Tasks run in the order in which they were posted.
  void post(std::function<void()> task) { tasks_.push_back(std::move(task)); }

  HttpClient& http() { return http_; }

  /// Runs the timers that are due by `time` in their order, and the posted tasks before and after each.
  void runUntil(double time);

  /// Nothing is run from now on.
  void stop() { stopped_ = true; }
  bool stopped() const { return stopped_; }

 private:
  friend class Timer;

  struct Alarm {
    double delay = 0;
    std::function<void()> tick;
    int repeatCount = 0;
    int ticks = 0;
    /// Infinite while the timer is stopped.
    double due = std::numeric_limits<double>::infinity();
  };

  void runTasks();
  /// Of those that are due first, the one that was made first.
  std::shared_ptr<Alarm> nextAlarm() const;

  double now_ = 0;
  bool stopped_ = false;
  std::deque<std::function<void()>> tasks_;
  std::vector<std::weak_ptr<Alarm>> alarms_;
  HttpClient http_;
};

/// A repeating timer that keeps its rate whatever the frames do. It stops when it is destroyed, which its own tick may
/// bring about, and it may outlive the loop.
class Timer {
 public:
  /// A delay below 1 ms counts as 1 ms. With a `repeatCount` above 0 the timer stops after that many ticks.
  Timer(EventLoop& loop, double delayMs, std::function<void()> tick, int repeatCount = 0);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { stop(); }

  /// The next tick comes one whole delay from now, also when the timer was running.
  void start();
  void stop();
  bool running() const;

 private:
  EventLoop* loop_;
  std::shared_ptr<EventLoop::Alarm> alarm_;
};

}  // namespace varnel
