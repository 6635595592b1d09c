/*
 * Checks which object the pointer hits and which events follow from pressing, moving, releasing
 * and waiting. The fixture owns a scene whose stage receives the pointer calls directly. Watched
 * objects write their events into a list, which each check takes and empties, so that the order of
 * events can be compared as a whole.
 */
#include <array>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/display/bitmap.h"
#include "platform/display/hit_test.h"
#include "platform/display/scene.h"
#include "platform/display/shape.h"
#include "platform/display/state_button.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pointer : public testing::Test {
 protected:
  /// Notes the pointer events that start at the object.
  void watch(DisplayObject& object, const std::string& name) {
    for (const EventType type : {Event::POINTER_DOWN, Event::POINTER_UP, Event::POINTER_MOVE, Event::POINTER_OVER,
                                 Event::POINTER_OUT, Event::ROLL_OUT}) {
      // Events of children bubble up through their parent. Comparing the target leaves those out,
      // so the list shows what happened to this object alone.
      object.addEventListener(type, [this, &object, name](const Event& event) {
        if (event.target == &object) heard_.push_back(name + " " + std::string(event.type));
      });
    }
  }
  std::vector<std::string> heard() { return std::exchange(heard_, {}); }
  DisplayObject* targetAt(double x, double y) { return pointerTarget(stage_, {x, y}); }

  Scene scene_;
  // Refers into scene_, which therefore has to be declared before it.
  Stage& stage_ = *scene_.stage;

 private:
  std::vector<std::string> heard_;
};

// A fill with alpha 0 and a transparent bitmap are hit like visible ones, whereas a hidden child
// is not. The point 202, 2 lies in the cut-off corner of a circle around 220, 20 with radius 20.
// The line around 100 is 4 wide and takes 99, but its unfilled inside at 120, 30 takes nothing.
// Right edges are open: 409 hits the bitmap and 410 misses.
TEST_F(Pointer, IsTakenByWhatIsDrawnEvenAtAlphaZero) {
  const auto layer = addBox(stage_, {0, 0, 10, 10}, kRed, 0);
  layer->graphics.drawRoundRect({200, 0, 40, 40}, {40, 40});
  layer->graphics.drawPolygon(std::array<Point, 3>{{{300, 0}, {340, 0}, {300, 40}}});
  layer->graphics.endFill();
  layer->graphics.lineStyle(4, kRed);
  layer->graphics.drawRect({100, 10, 40, 40});
  layer->add<Bitmap>(BitmapData::transparent(10, 10))->moveTo({400, 0});
  addBox(*layer, {500, 0, 10, 10})->visible = false;

  for (const Point taken : {Point{0, 0}, {220, 20}, {305, 5}, {99, 30}, {409, 9}}) {
    EXPECT_EQ(targetAt(taken.x, taken.y), layer.get()) << taken.x;
  }
  for (const Point free : {Point{10, 5}, {202, 2}, {335, 35}, {120, 30}, {410, 9}, {505, 5}}) {
    EXPECT_EQ(targetAt(free.x, free.y), nullptr) << free.x;
  }
}

// On the stage the content covers 10 to 60 across, and the mask lets through rows 10 to 40. Row 39
// therefore hits the content and row 40 the box behind it. At 70, 20 there is only the mask.
TEST_F(Pointer, GoesToTheFrontmostObjectThatIsNotMaskedOut) {
  const auto back = addBox(stage_, {0, 0, 100, 100});
  const auto view = stage_.add<Container>();
  view->moveTo({10, 10});
  const auto content = addBox(*view, {0, -20, 50, 200});
  content->setMask(addBox<Shape>(*view, {0, 0, 80, 30}));

  EXPECT_EQ(targetAt(20, 39), content.get());
  EXPECT_EQ(targetAt(20, 40), back.get());
  EXPECT_EQ(targetAt(70, 20), back.get()) << "the mask itself takes nothing";
}

TEST_F(Pointer, APressBeginsWithAMoveAndAReleaseGoesToWhatIsUnderIt) {
  watch(*addBox(stage_, {0, 0, 10, 10}), "a");
  watch(*addBox(stage_, {20, 0, 10, 10}), "b");

  stage_.pointerDown({5, 5});
  EXPECT_THAT(heard(), ElementsAre("a pointerOver", "a pointerMove", "a pointerDown"));
  // The release goes to b although the press was on a. The pointer first leaves a and enters b, so
  // b knows of the pointer before it hears the release.
  stage_.pointerUp({25, 5});
  EXPECT_THAT(heard(), ElementsAre("a pointerOut", "a rollOut", "b pointerOver", "b pointerMove", "b pointerUp"));
}

// The second box is a child that continues the first one to 20. Moving onto it leaves the parent
// as a target but not as a whole, so rollOut waits until 25.
TEST_F(Pointer, RollsOutOnlyOnLeavingAllDescendants) {
  const auto box = addBox(stage_, {0, 0, 10, 10});
  addBox(*box, {10, 0, 10, 10});
  stage_.pointerMove({5, 5});
  // Watching starts after the first move, which keeps the entry out of the list.
  watch(*box, "box");

  stage_.pointerMove({15, 5});
  EXPECT_THAT(heard(), ElementsAre("box pointerOut"));
  stage_.pointerMove({25, 5});
  EXPECT_THAT(heard(), ElementsAre("box rollOut"));
}

TEST_F(Pointer, AtRestItFollowsChangesOfTheScene) {
  watch(*addBox(stage_, {0, 0, 10, 10}), "back");
  stage_.enterFrame();
  EXPECT_THAT(heard(), IsEmpty()) << "no pointer has been seen yet";

  addBox(stage_, {0, 0, 10, 10});
  stage_.pointerDown({5, 5});
  // With the cover gone, the next frame finds the box behind under the resting pointer and reports
  // it once; the second frame adds nothing. The release in the same place then comes without a
  // move.
  stage_.removeChildAt(1);
  stage_.enterFrame();
  stage_.enterFrame();
  stage_.pointerUp({5, 5});
  EXPECT_THAT(heard(), ElementsAre("back pointerOver", "back pointerUp"));
}

TEST_F(Pointer, TheStageHearsTheWheelAnywhere) {
  int notches = 0;
  stage_.addEventListener(Event::WHEEL, [&](const Event& event) { notches += event.delta; });
  const auto box = addBox(stage_, {100, 100, 10, 10});
  stage_.wheel({0, 0}, 1);
  stage_.wheel({103, 104}, -3);
  EXPECT_EQ(notches, -2);
  // The wheel also updates the pointer's position: 103, 104 is 3, 4 within a box at 100, 100.
  EXPECT_EQ(stage_.pointerIn(*box), (Point{3, 4}));
}

// The pictures for over and down are 20 wide, the hit area only 10. At 15, 15 the pointer is still
// on the red picture but outside the hit area, so the button returns to its up state.
TEST_F(Pointer, AButtonShowsItsStateAndIsHitOnlyOverItsHitTestState) {
  const auto button = stage_.add<StateButton>();
  button->hitTestState = button->upState = std::make_shared<Bitmap>(BitmapData::solid(10, 10, kWhite));
  button->overState = std::make_shared<Bitmap>(BitmapData::solid(20, 20, kRed));
  button->downState = std::make_shared<Bitmap>(BitmapData::solid(20, 20, kBlue));

  EXPECT_EQ(scene_.at(5, 5), kWhite);
  stage_.pointerDown({5, 5});
  EXPECT_EQ(scene_.at(5, 5), kBlue);
  stage_.pointerUp({5, 5});
  EXPECT_EQ(scene_.at(5, 5), kRed);
  EXPECT_TRUE(stage_.wantsHandCursor());
  stage_.pointerMove({15, 15});
  EXPECT_EQ(scene_.at(5, 5), kWhite);
  EXPECT_FALSE(stage_.wantsHandCursor());
}

// Characters are 20 wide and text starts 2 inside the field, so the link covers 142 to 182 of the
// first line. The taps fall before it, on it, past the end of the line and on the second line
// below it. The event carries the address without its "event:" prefix.
TEST_F(Pointer, ATapOnALinkReportsItsAddress) {
  std::vector<std::string> links;
  stage_.addEventListener(Event::LINK, [&](const Event& event) { links.push_back(event.text); });
  addLabel(stage_, "<font size='20'>前面<a href='event:https://example.org/a'>链接</a>\n第二行的字</font>", {100, 100});

  for (const Point tap : {Point{120, 112}, {160, 112}, {195, 112}, {160, 138}}) {
    stage_.pointerDown(tap);
    stage_.pointerUp(tap);
  }
  EXPECT_THAT(links, ElementsAre("https://example.org/a"));
}

}  // namespace
}  // namespace varnel
