/*
 * Checks texts that a script shows at once or types character by character, and how typing holds
 * the script. A typed text resumes the script once, a delay after its last character, unless the
 * typing is cut short; then the script stays where it is. The tests step the host's clock to just
 * before and just after the expected moment.
 */
#include "engine/widgets/v_text_field.h"
#include "script/trail_game.h"

namespace varnel {
namespace {

using testing::ElementsAre;

TEST(Text, ALabelIsMadeChangedAndRemoved) {
  // In the raw string \n is a backslash and an n. Text.label turns it into a line break, while
  // labelChange below keeps both characters in the markup. The place 280.7 loses its fraction.
  TrailGame game(R"(Text.label(-,a,one\ntwo,280.7,230,30,#ffcc00,1);)");
  const auto label = game.script().scriptArray.textList.find("a");
  EXPECT_EQ(label->htmlText(), "<font size='30' color='#ffcc00'><b>one\ntwo</b></font>");
  EXPECT_EQ(label->position(), (Point{280, 230}));

  game.run(R"(Text.labelChange(a,one\ntwo,12,#000000);)");
  EXPECT_EQ(label->htmlText(), R"(<font size='12' color='#000000'>one\ntwo</font>)");
  game.run("Text.remove(a);Text.label(-,b,plain,0,0,12,#000000,0);");
  EXPECT_THAT(game.texts(), ElementsAre("plain"));
}

TEST(Text, TypingResumesOneDelayAfterItsLastCharacter) {
  struct Case {
    std::string statements;
    double ms;
  };
  // Tags take no time, but a line break counts as a character: three characters and the closing
  // delay make 4 x 40 = 160. With SPEED_FLAG at fast it is 4 x 20 = 80. Both changes take 4 x 50 =
  // 200; in the last case the empty text before it adds one delay of 10.
  for (const auto& [statements, ms] : {
           Case{R"(Text.wind(-,a,兵\n<span class='red'>b</span>,0,0,200,18,40))", 160},
           Case{R"(Var.set(SPEED_FLAG,fast);Text.wind(-,a,兵\nb,0,0,200,18,40))", 80},
           Case{R"(Var.set(SPEED_FLAG,fast);Text.label(-,a,x,0,0,9,0);Text.windChange(a,兵\nb,2))", 200},
           Case{R"(Text.wind(-,a,,0,0,200,18,10);Text.windChange(a,兵\nb))", 210},
       }) {
    SCOPED_TRACE(statements);
    TrailGame game("Wait.ctrl();" + statements + ";Call.log(a);Wait.ctrl();Call.log(b);");
    game.resume();
    game.host().runFor(ms - 1);
    EXPECT_EQ(game.trail(), "");
    game.host().runFor(2);
    EXPECT_EQ(game.trail(), "a");
    game.frames(60);
    // A second resume would pass Wait.ctrl and add b.
    EXPECT_EQ(game.trail(), "a");
    EXPECT_THAT(game.texts(), ElementsAre("兵\nb"));
  }
}

TEST(Text, TypingThatIsCutShortNeverResumes) {
  for (const auto& [cut, texts] : std::initializer_list<std::pair<const char*, std::vector<std::string>>>{
           {"Text.windOver(a);", {"whole"}},
           {"Text.windChange(a,other,1);", {"other"}},
           {"Text.remove(a);", {}},
           {"Layer.clear(-);", {}},
       }) {
    TrailGame game("Text.wind(-,a,whole,0,0,200,18,40);Call.log(a);");
    game.run(cut);
    // Read before any time passes, so windOver and windChange must show their whole text at once.
    EXPECT_EQ(game.texts(), texts) << cut;
    game.frames(60);
    EXPECT_EQ(game.trail(), "") << cut;
  }
}

TEST(Text, ALinkOpensItsAddress) {
  // The quote, ? and &lt must reach the browser unchanged, although &lt could be read as markup.
  TrailGame game("Text.label(-,a,our page,20,20,30,#ffffff,1);Text.link(a,https,example.org/it's?a=1&lt=2);");
  game.tapText("our page");
  EXPECT_THAT(game.host().linksOpened(), ElementsAre("https://example.org/it's?a=1&lt=2"));
}

}  // namespace
}  // namespace varnel
