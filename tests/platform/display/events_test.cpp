/*
 * Checks the order in which listeners run and what happens when they change the tree or the
 * listeners meanwhile. Each listener adds its letter to a string, so the expected string spells
 * out the order of calls. Ordinary events travel along the path from the stage to the target and
 * back, while frame events go straight to the listeners registered with the stage.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/display/scene.h"

namespace varnel {
namespace {

class Events : public testing::Test {
 protected:
  // Each call makes a separate listener. A test keeps one in a variable when it has to add the
  // same one again or remove it.
  Listener note(char letter) {
    return [this, letter] { heard_ += letter; };
  }
  // Empties the string as well, so that each check sees only the letters since the last one.
  std::string heard() { return std::exchange(heard_, {}); }

  static constexpr EventType kType = Event::COMPLETE;
  std::shared_ptr<Stage> stage_ = std::make_shared<Stage>();
  std::shared_ptr<Container> parent_ = stage_->add<Container>();
  std::shared_ptr<Container> child_ = parent_->add<Container>();

 private:
  std::string heard_;
};

TEST_F(Events, GoDownAndThenBubbleUp) {
  stage_->addEventListener(kType, note('s'));
  parent_->addEventListener(kType, note('p'));
  child_->addEventListener(kType, note('c'));
  parent_->addEventListener(kType, note('P'), {.capture = true});
  stage_->addEventListener(kType, note('S'), {.capture = true});

  child_->dispatchEvent({.type = kType, .bubbles = true});
  EXPECT_EQ(heard(), "SPcps");
  // Without bubbling, the capturing listeners above the target still run; only the way back up is
  // left out.
  child_->dispatchEvent({.type = kType});
  EXPECT_EQ(heard(), "SPc");
}

TEST_F(Events, RunByPriorityAndOnceForEachListener) {
  EventDispatcher dispatcher;
  const Listener twice = note('a');
  dispatcher.addEventListener(kType, twice);
  dispatcher.addEventListener(kType, twice);
  dispatcher.addEventListener(kType, note('b'), {.once = true});
  dispatcher.addEventListener(kType, note('c'), {.priority = 1});

  dispatcher.dispatchEvent({.type = kType});
  EXPECT_EQ(heard(), "cab");
  // A single removal is enough, because the second registration added nothing. The listener b is
  // already gone after its one run.
  dispatcher.removeEventListener(kType, twice);
  dispatcher.dispatchEvent({.type = kType});
  EXPECT_EQ(heard(), "c");
}

// The child's listeners are settled when the event arrives there: 2 still runs after its removal,
// and 3 comes too late. The parent and the stage are reached afterwards, so p is heard and s is
// not.
TEST_F(Events, ListenersAreReadWhenTheEventReachesTheirObject) {
  const Listener second = note('2');
  const Listener above = note('s');
  child_->addEventListener(kType, [&] {
    child_->removeEventListener(kType, second);
    child_->addEventListener(kType, note('3'));
    parent_->addEventListener(kType, note('p'));
    stage_->removeEventListener(kType, above);
  });
  child_->addEventListener(kType, second);
  stage_->addEventListener(kType, above);

  child_->dispatchEvent({.type = kType, .bubbles = true});
  EXPECT_EQ(heard(), "2p");
}

// After the handler, only the dispatch itself still holds the parent and child. It must let go of
// them when it ends, or the window would never expire.
TEST_F(Events, ThePathOutlivesAHandlerThatClosesIt) {
  const std::weak_ptr<Container> window = parent_;
  child_->addEventListener(kType, [this] {
    stage_->removeChild(*parent_);
    parent_ = child_ = nullptr;
  });
  parent_->addEventListener(kType, note('p'));
  stage_->addEventListener(kType, note('s'));

  child_->dispatchEvent({.type = kType, .bubbles = true});
  EXPECT_EQ(heard(), "ps");
  EXPECT_TRUE(window.expired());
}

TEST_F(Events, FrameListenersRunInOrderOfRegistrationAttachedOrNot) {
  const auto detached = std::make_shared<Container>();
  const Listener first = note('c');
  stage_->addFrameListener(*child_, first);
  stage_->addFrameListener(*detached, note('d'));
  stage_->addFrameListener(*parent_, note('p'));
  // Registering the same listener again neither doubles it nor moves it. Only removing it first,
  // as below, sends it to the end.
  stage_->addFrameListener(*child_, first);
  stage_->enterFrame();
  EXPECT_EQ(heard(), "cdp");

  child_->removeEventListener(Event::ENTER_FRAME, first);
  stage_->addFrameListener(*child_, first);
  stage_->enterFrame();
  EXPECT_EQ(heard(), "dpc");
}

TEST_F(Events, AFramePassSkipsWhatWentOrCameMeanwhile) {
  auto doomed = std::make_shared<Container>();
  const Listener dropped = note('x');
  const Listener added = note('n');
  // This runs in both passes. The second time, the removals find nothing left and added is already
  // registered, so n is heard once.
  stage_->addFrameListener(*parent_, [&] {
    doomed = nullptr;
    child_->removeEventListener(Event::ENTER_FRAME, dropped);
    stage_->addFrameListener(*stage_, added);
  });
  stage_->addFrameListener(*doomed, note('d'));
  stage_->addFrameListener(*child_, dropped);

  stage_->enterFrame();
  EXPECT_EQ(heard(), "");
  stage_->enterFrame();
  EXPECT_EQ(heard(), "n");
}

}  // namespace
}  // namespace varnel
