#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/v_coordinate.h"
#include "platform/display/display_object.h"
#include "platform/host/event_loop.h"

namespace varnel {

/// The scheduler of waits, fades and moves. They share one 10 ms timer, which runs only while one is pending. A fade or
/// a move keeps its object alive until it has finished; one whose step would bring it no nearer jumps to its target.
class VManager {
 public:
  using Callback = std::function<void()>;
  using Object = std::shared_ptr<DisplayObject>;

  explicit VManager(EventLoop& loop);

  /// Calls back on tick `ticks` + 1, or `ticks` later when it is added by another entry's callback.
  void wait(int ticks, Callback done);

  void fadeIn(Object object, double step, Callback done);
  void fadeOut(Object object, double step, Callback done);
  void fadeTo(Object object, double target, double step, Callback done);
  void fadeFromTo(Object object, double start, double target, double step, Callback done);
  void moveTo(Object object, VCoordinate target, double speed, Callback done);

  /// Drops every wait without calling it back; fades and moves go on.
  void cancelWaits();
  /// Drops every entry without calling it back.
  void clear();
  /// Counts the work that the callbacks have done so far, by which a tick bounds a chain of entries that finish as soon
  /// as their callbacks add them.
  void weighCallbacksBy(std::function<std::uint64_t()> workDone) { workDone_ = std::move(workDone); }

 private:
  // Each `advance` takes one step and returns whether the transition has finished.
  struct Wait {
    int ticksLeft;

    bool advance();
  };
  struct Fade {
    Object object;
    double target;
    double step;

    bool advance();
  };
  struct Move {
    Object object;
    Point target;
    Point speed;  ///< Without a sign: each tick chooses the direction anew.

    bool advance();
  };
  using Transition = std::variant<Wait, Fade, Move>;

  /// An entry that has ended is emptied in place and swept out by the next tick, so no callback disturbs the walk.
  struct Entry {
    std::optional<Transition> transition;
    Callback done;
  };

  void add(Transition transition, Callback done);
  void tick();

  std::vector<Entry> transitionList_;
  std::function<std::uint64_t()> workDone_;
  Timer timer_;
};

}  // namespace varnel
