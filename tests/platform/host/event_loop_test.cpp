/*
 * Drives an event loop by hand, its clock moved by runUntil, and checks the order in which timers,
 * posted tasks and work done aside reach it. Actions append to one shared list, mostly a name with
 * the loop's time, and a test compares that list with the exact sequence it expects. Work aside
 * runs on another thread, so a test waits for it first and then runs the loop to collect what
 * follows it.
 */
#include "platform/host/event_loop.h"

#include <chrono>
#include <functional>
#include <future>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace varnel {
namespace {

using testing::ElementsAre;

class Loop : public testing::Test {
 protected:
  /// An action that notes its name and the time.
  std::function<void()> note(const char* name) {
    return [this, name] { notes.push_back(fmt::format("{}@{}", name, loop.now())); };
  }

  EventLoop loop;
  std::vector<std::string> notes;
};

// The slow timer has no count, so it is still running at 44, a millisecond before its third tick.
TEST_F(Loop, TimersFireInTimeOrderAndStopAtTheirCount) {
  Timer slow(loop, 15, note("slow"));
  Timer twice(loop, 10, note("twice"), 2);
  const Timer unstarted(loop, 1, note("unstarted"));
  slow.start();
  twice.start();
  loop.runUntil(44);
  EXPECT_THAT(notes, ElementsAre("twice@10", "slow@15", "twice@20", "slow@30"));
  EXPECT_TRUE(slow.running());
  EXPECT_FALSE(twice.running());
}

// The second start, at 7, replaces the tick due at 10 with one at 7 + 10 = 17; the next, at 27,
// lies past the end.
TEST_F(Loop, StartingAgainPutsOffTheTick) {
  Timer timer(loop, 10, note("tick"));
  timer.start();
  loop.runUntil(7);
  timer.start();
  loop.runUntil(20);
  EXPECT_THAT(notes, ElementsAre("tick@17"));
}

TEST_F(Loop, ATickMayDestroyItsOwnTimerAndOneThatIsDueWithIt) {
  std::optional<Timer> first;
  std::optional<Timer> second;
  // The closure uses its own `done` after resetting the timer that was given it, so the action has
  // to stay alive until it returns.
  first.emplace(loop, 10, [&, done = note("first")] {
    first.reset();
    second.reset();
    done();
  });
  second.emplace(loop, 10, note("second"));
  first->start();
  second->start();
  loop.runUntil(50);
  EXPECT_THAT(notes, ElementsAre("first@10"));
}

// NaN compares false with every number, so a plain check for a delay below one would let it
// through.
TEST_F(Loop, ASenselessDelayCountsAsOneMillisecond) {
  for (const double delay : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
    int ticks = 0;
    Timer timer(loop, delay, [&] { ++ticks; });
    timer.start();
    loop.runUntil(loop.now() + 5);
    EXPECT_EQ(ticks, 5) << delay;
  }
}

TEST_F(Loop, TasksAndTheirChainsRunBeforeTheNextTick) {
  Timer timer(loop, 10, [&] { loop.post(note("from tick")); });
  timer.start();
  // The outer task queues its note behind the plain one already waiting, hence the order at 0.
  loop.post([&] { loop.post(note("chained")); });
  loop.post(note("plain"));
  loop.runUntil(25);
  EXPECT_THAT(notes, ElementsAre("plain@0", "chained@0", "from tick@10", "from tick@20"));
}

// Running tasks until none is left would never end here.
TEST_F(Loop, ATaskThatPostsItselfForEverLetsTimePass) {
  const std::function<void()> again = [&] { loop.post(again); };
  again();
  Timer timer(loop, 10, note("tick"));
  timer.start();
  loop.runUntil(10);
  EXPECT_THAT(notes, ElementsAre("tick@10"));
}

TEST_F(Loop, WorkAsideThatHasNotBegunIsDroppedWithWhatWasToFollowIt) {
  std::promise<void> begun;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  loop.runAside<int>(
      [&] {
        begun.set_value();
        released.wait();
        return 1;
      },
      [&](int&&, const std::exception_ptr&) { notes.emplace_back("under way"); });
  // Dropped any earlier, the first job might not have begun and would go too. It blocks until
  // after the drop, which keeps the second one waiting.
  begun.get_future().wait();
  loop.runAside<int>([] { return 2; }, [&](int&&, const std::exception_ptr&) { notes.emplace_back("waiting"); });
  loop.dropAside();
  release.set_value();
  loop.awaitArrival(std::chrono::seconds(5));
  loop.runUntil(0);
  EXPECT_THAT(notes, ElementsAre("under way"));
}

TEST_F(Loop, AHeldTaskRunsAfterItsFramesOrWhenItIsLetGo) {
  loop.awaitEachAside();
  loop.holdAside(2);
  loop.runAside<int>([] { return 1; }, [&](int&&, const std::exception_ptr&) { notes.emplace_back("load"); });
  loop.holdAside(0);
  // Three calls of frameDone leave the time at 3, and the next runUntil runs the task before it
  // moves on to 4, hence three@3.
  loop.postAfterFrames(3, note("three"));
  loop.postAfterFrames(EventLoop::kUntilLetGo, note("let go"));
  for (int frame = 1; frame <= 4; ++frame) {
    loop.runUntil(frame);
    notes.push_back(fmt::format("frame {}", frame));
    loop.frameDone();
  }
  EXPECT_EQ(loop.held(), 1U);
  loop.letGo();
  loop.runUntil(5);
  EXPECT_THAT(notes, ElementsAre("frame 1", "frame 2", "load", "frame 3", "three@3", "frame 4", "let go@4"));
}

}  // namespace
}  // namespace varnel
