/*
 * Runs timers and posted tasks in turn on a clock that moves only through `runUntil`. What the
 * worker hands back waits in `arrivals_`, under its lock, until `takeArrivals` moves it to
 * `tasks_`, or to `held_` for some frames. `runUntil` then steps from one due alarm to the next
 * and runs the waiting tasks before and after each.
 */
#include "platform/host/event_loop.h"

#include <algorithm>
#include <cmath>

namespace varnel {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
/// A script that loads itself for ever must still let the frames through.
constexpr int kTasksInARow = 256;

}  // namespace

void EventLoop::takeArrivals(int frames) {
  std::deque<std::function<void()>> arrivals;
  {
    const std::lock_guard lock(arrivalsLock_);
    arrivals.swap(arrivals_);
  }
  for (auto& arrival : arrivals) postAfterFrames(frames, std::move(arrival));
}

void EventLoop::dropAside() {
  worker_.dropWaiting();
  // Declared outside the locked block, so that the dropped tasks are destroyed once the lock is
  // free.
  std::deque<std::function<void()>> dropped;
  {
    const std::lock_guard lock(arrivalsLock_);
    dropped.swap(arrivals_);
  }
}

void EventLoop::awaitArrival(std::chrono::duration<double, std::milli> longest) {
  std::unique_lock lock(arrivalsLock_);
  arrived_.wait_for(lock, longest, [this] { return !arrivals_.empty(); });
}

void EventLoop::postAfterFrames(int frames, std::function<void()> task) {
  if (frames == 0) {
    post(std::move(task));
  } else {
    held_.push_back({frames, std::move(task)});
  }
}

void EventLoop::letGo() {
  for (Held& held : held_) post(std::move(held.task));
  held_.clear();
}

void EventLoop::frameDone() {
  for (Held& held : held_) {
    // `kUntilLetGo` is negative and so is not counted down. A task held for 2 frames goes to 1,
    // then to 0, and is posted on the second call.
    if (held.frames > 0 && --held.frames == 0) post(std::move(held.task));
  }
  std::erase_if(held_, [](const Held& held) { return held.frames == 0; });
}

void EventLoop::runTasks() {
  takeArrivals();
  // Tasks beyond the limit stay queued, in order, for the next call.
  for (int run = 0; run < kTasksInARow && !tasks_.empty() && !stopped_; ++run) {
    const std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    task();
  }
}

std::shared_ptr<EventLoop::Alarm> EventLoop::nextAlarm() const {
  std::shared_ptr<Alarm> next;
  for (const auto& entry : alarms_) {
    const auto alarm = entry.lock();
    if (alarm && (!next || alarm->due < next->due)) next = alarm;
  }
  return next;
}

void EventLoop::runUntil(double time) {
  runTasks();
  // The shared pointer keeps the alarm alive if its tick destroys the timer.
  for (auto alarm = nextAlarm(); alarm && alarm->due <= time && !stopped_; alarm = nextAlarm()) {
    now_ = alarm->due;
    const bool last = alarm->repeatCount > 0 && ++alarm->ticks >= alarm->repeatCount;
    // Set before the tick, so that a `start` or `stop` made inside it stands. Counting on from
    // `due` keeps the rate: a 20 ms timer started at 0 ticks at 20 and 40 in `runUntil(50)`, and
    // is next due at 60.
    alarm->due = last ? kNever : alarm->due + alarm->delay;
    alarm->tick();
    runTasks();
  }
  now_ = std::max(now_, time);
}

Timer::Timer(EventLoop& loop, double delayMs, std::function<void()> tick, int repeatCount)
    : loop_(&loop),
      alarm_(std::make_shared<EventLoop::Alarm>(
          EventLoop::Alarm{delayMs > 1 ? delayMs : 1, std::move(tick), repeatCount})) {
  // Clears out the alarms whose timers are gone, or the list would grow with each timer made.
  std::erase_if(loop.alarms_, [](const auto& alarm) { return alarm.expired(); });
  loop.alarms_.push_back(alarm_);
}

void Timer::start() {
  alarm_->ticks = 0;
  alarm_->due = loop_->now() + alarm_->delay;
}

void Timer::stop() { alarm_->due = kNever; }

bool Timer::running() const { return std::isfinite(alarm_->due); }

}  // namespace varnel
