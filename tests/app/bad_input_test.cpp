/*
 * Runs scripts that loop without a wait and checks that each ends with exactly one error line,
 * whether the loop fills one layer or list or nests ever deeper.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/story_game.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(BadInput, ALoopThatFillsALayerOrAListIsHaltedEarly) {
  for (const char* statement : {"Layer.add(-,a,0,0)", "Layer.drawRect(-,0,0,9,9,0,1)", "ComboBox.addList(list,a,1)"}) {
    TestGame game(fmt::format("ComboBox.add(-,list,0,0);Mark.again;{};Mark.goto(again);", statement));
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("more than 20,000 things"))) << statement;
  }
}

TEST(BadInput, ALoopThatNestsLayersOrRecruitsGetsOneErrorLine) {
  // "Layer.add(a,a,0,0)" enters the new layer under its parent's name, so the next round finds the
  // new one and goes a level deeper.
  for (const char* statement : {"Layer.add(a,a,0,0)", "HalvekMember.add(1)"}) {
    // The officer is in the tables, so that only the crowd is reported.
    StoryGame game(fmt::format("Layer.add(-,a,0,0);Mark.again;{};Mark.goto(again);", statement));
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr(statement)));
  }
}

}  // namespace
}  // namespace varnel
