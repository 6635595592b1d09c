#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/host/worker.h"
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

  /// Runs `work` aside, on the worker's thread, and then `done` on a later turn of the loop with what it gave, or with
  /// the exception that it threw. `work` may touch nothing that the loop's thread uses.
  template <class Result>
  void runAside(std::function<Result()> work, std::function<void(Result&&, std::exception_ptr)> done);
  /// From now on, each call of `runAside` waits until its work is done, so that its end falls on the same turn on
  /// every machine; or, with false, no longer waits.
  void awaitEachAside(bool await = true) { awaitEach_ = await; }
  /// Drops the work given to `runAside` that has not yet begun, and what has been handed back but not yet run: it
  /// belongs to a game that has been left. The work under way is done, and its `done` still runs.
  void dropAside();
  /// Sleeps until what was run aside comes back, or for `longest` at the most.
  void awaitArrival(std::chrono::duration<double, std::milli> longest);

  /// Holds a task in flight.
  static constexpr int kUntilLetGo = -1;
  /// Runs the task on the first turn after `frames` frames have ended, or with `kUntilLetGo` on the first after
  /// `letGo`; with 0, as `post`.
  void postAfterFrames(int frames, std::function<void()> task);
  /// From now on, what comes back from `runAside` is held as `postAfterFrames` holds it, so that a test sees the window
  /// while the load is in flight; 0 ends that. It holds where each is awaited.
  void holdAside(int frames) { holdAside_ = frames; }
  /// Lets every held task go, in the order in which each was held.
  void letGo();
  /// How many tasks are held.
  std::size_t held() const { return held_.size(); }
  /// The host ends a frame: the held tasks come a frame nearer.
  void frameDone();

  /// Runs the timers that are due by `time` in their order, and the posted tasks before and after each.
  void runUntil(double time);

  /// Nothing is run from now on.
  void stop() { stopped_ = true; }
  bool stopped() const { return stopped_; }

 private:
  friend class Timer;

  struct Held {
    int frames;
    std::function<void()> task;
  };

  struct Alarm {
    double delay = 0;
    std::function<void()> tick;
    int repeatCount = 0;
    int ticks = 0;
    /// Infinite while the timer is stopped.
    double due = std::numeric_limits<double>::infinity();
  };

  void runTasks();
  /// Moves what the worker has handed back in among the tasks, or holds it for so many frames.
  void takeArrivals(int frames = 0);
  /// Of those that are due first, the one that was made first.
  std::shared_ptr<Alarm> nextAlarm() const;

  double now_ = 0;
  bool stopped_ = false;
  std::deque<std::function<void()>> tasks_;
  std::vector<std::weak_ptr<Alarm>> alarms_;
  HttpClient http_;
  std::deque<Held> held_;
  int holdAside_ = 0;
  /// Guards `arrivals_`, which the worker fills; it is taken on its own, and nothing is waited for while it is held.
  std::mutex arrivalsLock_;
  std::condition_variable arrived_;
  std::deque<std::function<void()>> arrivals_;
  bool awaitEach_ = false;
  /// Last, so that it has stopped before what it hands back to goes.
  Worker worker_{[this](Worker::Task then) {
    {
      const std::lock_guard lock(arrivalsLock_);
      arrivals_.push_back(std::move(then));
    }
    arrived_.notify_all();
  }};
};

template <class Result>
void EventLoop::runAside(std::function<Result()> work, std::function<void(Result&&, std::exception_ptr)> done) {
  struct Outcome {
    std::optional<Result> value;
    std::exception_ptr failure;
  };
  auto outcome = std::make_shared<Outcome>();
  worker_.give(
      [work = std::move(work), outcome] {
        try {
          outcome->value.emplace(work());
        } catch (...) {
          outcome->failure = std::current_exception();
        }
      },
      [done = std::move(done), outcome] { done(std::move(outcome->value).value_or(Result{}), outcome->failure); });
  if (!awaitEach_) return;
  worker_.awaitIdle();
  takeArrivals(holdAside_);
}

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
