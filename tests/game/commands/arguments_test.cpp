#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/story_game.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Arguments, AStatementWithTooFewOrTooManyIsReportedOnce) {
  struct Case {
    std::string_view statement;
    std::string_view fault;
  };
  for (const auto& [statement, fault] : {
           Case{"HalvekWindow.addMoney(300,50)", "too many arguments: it takes 1 argument, and has 2"},
           Case{"HalvekTalk.set(1,Then we move him.)", "too few arguments: it takes 3 or 4 arguments, and has 2"},
           Case{"HalvekTalk.set(1,0,Water, blades, and salt)",
                "too many arguments: it takes 3 or 4 arguments, and has 5"},
           Case{"HalvekTalk.set(1,0,Water, blades and salt)", "the delay is no number, so a comma has cut the text"},
           Case{"HalvekMember.add()", "too few arguments: it takes 1 or 2 arguments, and has 0"},
           Case{"HalvekWindow.shop(1)", "too many arguments: it takes 0 arguments, and has 1"},
           Case{"Layer.drawRect(-,0,0,800,480,0)", "too few arguments: it takes 7 arguments, and has 6"},
           Case{"Text.label(-,a,b,1,2,3,#fff,1,2)", "too many arguments: it takes 7 or 8 arguments, and has 9"},
           Case{"Img.add(-,a)", "too few arguments: it takes 5 to 9 arguments, and has 2"},
           Case{"Load.img(a)", "too few arguments: it takes 2 arguments, and has 1; no path is given"},
       }) {
    SCOPED_TRACE(statement);
    StoryGame game(fmt::format("function again();\n{};\nendfunction;\nCall.again();Call.again();", statement));
    EXPECT_THAT(game.takeErrors(),
                ElementsAre(AllOf(HasSubstr(fmt::format("script/MainSLG.vf:2: {}: ", statement)), HasSubstr(fault))));
  }
}

TEST(Arguments, LeftOffWhereTheyMayBeOrInABracketListTheyAreNoFault) {
  for (const std::string_view statement : {
           "HalvekTalk.set(1,0,喂)",
           "HalvekTalk.set(1,0,喂,30)",
           "HalvekWindow.msg(告示,1)",
           "Text.link(x,http,here)",
           "Var.set(gone)",
           "Wait.ctrl()",
           "HalvekMember.addEquipment(1,2)",
           "HalvekTalk.select(甲,乙,丙,丁)",
           "Radio.add(-,r,0,[a,1,2,p,u,o,pk],[b,1,30,p,u,o,pk])",
       }) {
    SCOPED_TRACE(statement);
    StoryGame game(std::string(statement) + ";");
    EXPECT_THAT(game.takeErrors(), IsEmpty());
  }
}

}  // namespace
}  // namespace varnel
