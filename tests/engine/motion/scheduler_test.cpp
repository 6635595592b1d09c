/*
 * Checks waits, fades and moves of a manager on the host's virtual loop, where a tick is 10 units
 * of time. Callbacks made by note() record their name and tick, and follow() samples a property
 * after each tick. Tick numbers run on through a whole test.
 */
#include <cmath>

#include "engine/display/v_sprite.h"
#include "engine/engine_test.h"
#include "engine/motion/v_manager.h"

namespace varnel {
namespace {

using testing::ElementsAre;

class Scheduler : public EngineTest {
 protected:
  /// Notes its name and the tick on which it is called.
  VManager::Callback note(const std::string& name) {
    return [this, name] { calls.push_back(name + "@" + numberText(host.loop().now() / 10)); };
  }
  void ticks(int count) { host.runFor(10.0 * count); }
  std::vector<double> follow(const double& value, int count) {
    std::vector<double> values;
    for (int tick = 0; tick < count; ++tick) {
      ticks(1);
      values.push_back(value);
    }
    return values;
  }

  VManager manager{host.loop()};
  std::shared_ptr<VSprite> object = std::make_shared<VSprite>();
  std::vector<std::string> calls;
};

TEST_F(Scheduler, AWaitAddedByACallbackIsOneTickShorter) {
  manager.wait(3, note("outside"));
  manager.wait(-5, note("none"));
  manager.wait(0, [&] { manager.wait(3, note("inside")); });
  ticks(10);
  // From outside, a wait of 3 runs on tick 4. The one added by the callback on tick 1 also runs on
  // tick 4, so 3 ticks later instead of 4; -5 counts as 0.
  EXPECT_THAT(calls, ElementsAre("none@1", "outside@4", "inside@4"));
}

TEST_F(Scheduler, ItsTimerStartsAfreshOnlyAfterAnIdleTick) {
  manager.wait(0, nullptr);
  host.runFor(15);
  manager.wait(0, note("running"));
  host.runFor(20);
  manager.wait(0, note("idle"));
  ticks(2);
  // The tick at 20 keeps the rhythm begun at 0. The tick at 30 finds nothing to do and stops the
  // timer, so the wait added at 35 starts a new one and runs at 45.
  EXPECT_THAT(calls, ElementsAre("running@2", "idle@4.5"));
}

TEST_F(Scheduler, AFadeCallsBackOnTheTickAfterItCameWithinAStep) {
  manager.fadeIn(object, 0.25, note("in"));
  EXPECT_THAT(follow(object->alpha, 5), ElementsAre(0.25, 0.5, 0.75, 1, 1));
  manager.fadeTo(object, 0.5, 0.3, note("to"));
  EXPECT_THAT(follow(object->alpha, 2), ElementsAre(0.7, 0.5));
  // In the first fade 0.75 is a full step away, so tick 4 reaches 1 and tick 5 calls back. In the
  // second, 0.7 is less than a step from 0.5, so tick 7 both sets 0.5 and calls back.
  EXPECT_THAT(calls, ElementsAre("in@5", "to@7"));
}

TEST_F(Scheduler, AMoveCallsBackOnTheTickAfterItArrived) {
  manager.moveTo(object, {100, 0}, 30, note("across"));
  EXPECT_THAT(follow(object->x, 5), ElementsAre(30, 60, 90, 100, 100));
  manager.moveTo(object, {100, -40}, 15, note("up"));
  EXPECT_THAT(follow(object->y, 4), ElementsAre(-15, -30, -40, -40));
  manager.moveTo(object, {100, -40}, 5, note("there"));
  // A step of 0 leaves the object where it is, but the callback still comes on the next tick.
  manager.moveTo(object, {0, 0}, 0, note("still"));
  ticks(1);
  EXPECT_EQ(object->position(), (Point{100, -40}));
  EXPECT_THAT(calls, ElementsAre("across@5", "up@9", "there@10", "still@10"));
}

TEST_F(Scheduler, ATransitionThatCouldNeverEndJumpsToItsTarget) {
  for (const double step : {-1.0, 1e-300, std::nan("")}) {
    object->moveTo({1, 1});
    manager.fadeOut(object, step, note("fade"));
    manager.moveTo(object, {30, 40}, step, note("move"));
    ticks(2);
    EXPECT_EQ(std::exchange(calls, {}).size(), 2U) << step;
    EXPECT_EQ(object->alpha, 0);
    EXPECT_EQ(object->xy(), (VCoordinate{30, 40}));
  }
}

TEST_F(Scheduler, ACallbackMayCancelTheWaitsAroundIt) {
  manager.wait(2, note("before"));
  manager.wait(0, [&] {
    // Drops the wait called before and also the one called after, which is due on this same tick;
    // the fades are not waits and go on.
    manager.cancelWaits();
    manager.wait(1, note("new"));
  });
  manager.wait(0, note("after"));
  manager.fadeOut(object, 1, note("fade"));
  manager.fadeOut(std::make_shared<VSprite>(), 0.25, note("cleared"));
  ticks(3);
  manager.clear();
  ticks(10);
  EXPECT_THAT(calls, ElementsAre("fade@2", "new@2"));
}

TEST_F(Scheduler, AnEndlessChainOfEmptyWaitsLetsTimeGoOn) {
  int rounds = 0;
  VManager::Callback again = [&] {
    ++rounds;
    manager.wait(0, again);
  };
  manager.wait(0, again);
  ticks(1);
  // A wait of 0 added by a callback is due within the same tick, so ticks(1) can return only
  // because the rounds of one tick are limited; the chain goes on in the next.
  const int afterOneTick = rounds;
  ticks(1);
  EXPECT_GT(afterOneTick, 100);
  EXPECT_GT(rounds, afterOneTick);
}

}  // namespace
}  // namespace varnel
