/*
 * Checks the tree of display objects: who holds a child and at which place, how far an object's
 * bounds reach, and how a set size turns into a scale that also applies to its children.
 */
#include <gmock/gmock.h>

#include "platform/display/scene.h"
#include "platform/display/shape.h"

namespace varnel {
namespace {

using testing::ElementsAre;

TEST(DisplayList, AChildHasOneParentAndOnePlace) {
  auto first = std::make_shared<Container>();
  const auto second = std::make_shared<Container>();
  const auto a = first->add<Shape>();
  const auto b = first->add<Shape>();
  const auto c = first->add<Shape>();

  // Adding a child again moves it to the end instead of listing it twice.
  first->addChild(a);
  EXPECT_THAT(first->children(), ElementsAre(b, c, a));
  first->setChildIndex(*b, 2);
  EXPECT_THAT(first->children(), ElementsAre(c, a, b));

  second->addChild(a);
  EXPECT_EQ(first->removeChild(*a), nullptr);
  EXPECT_EQ(first->removeChildAt(2), nullptr);
  EXPECT_THAT(first->children(), ElementsAre(c, b));
  EXPECT_EQ(a->parent(), second.get());

  // The test still holds b, which outlives its parent and must not keep a pointer to it.
  first.reset();
  EXPECT_EQ(b->parent(), nullptr);
}

// Half of the line lies outside the shape, hence -0.5 and 701. The hidden box ends at 100 + 2 * 10
// = 120, which makes 120.5 from the top.
TEST(DisplayList, BoundsCountOutlinesAndHiddenChildrenButNotEmptyOnes) {
  const auto list = std::make_shared<Container>();
  list->graphics.lineStyle(1, kRed);
  list->graphics.beginFill(kRed);
  list->graphics.drawRect({0, 0, 700, 72});
  EXPECT_EQ(list->bounds(), (Rect{-0.5, -0.5, 701, 73}));

  list->add<Container>()->moveTo({2000, 2000});
  const auto hidden = addBox(*list, {0, 100, 10, 10});
  hidden->visible = false;
  hidden->scaleY = 2;
  EXPECT_EQ(list->bounds(), (Rect{-0.5, -0.5, 701, 120.5}));
}

TEST(DisplayList, SettingASizeScales) {
  Scene scene;
  const auto outer = addBox(*scene.stage, {100, 50, 40, 20});
  const auto inner = outer->add<Container>();
  inner->moveTo({10, 10});
  outer->setWidth(80);
  outer->setHeight(10);
  // An empty container has no width to scale, so this changes nothing. The point 1, 2 becomes 11,
  // 12 in outer, then 22, 6 after scaling by 2 and 0.5, and 122, 56 on the stage.
  inner->setWidth(30);

  EXPECT_EQ(outer->width(), 80);
  EXPECT_EQ(inner->localToGlobal({1, 2}), (Point{122, 56}));
  EXPECT_EQ(inner->globalToLocal({122, 56}), (Point{1, 2}));
}

}  // namespace
}  // namespace varnel
