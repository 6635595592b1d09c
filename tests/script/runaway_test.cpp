#include "script/trail_game.h"

namespace varnel {
namespace {

std::string repeated(std::string_view text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

TEST(Runaway, ALongScriptIsNone) {
  TrailGame game(repeated("if(1==1);Wait.play();endif;/**/", 100'000) + "Call.log(a);");
  EXPECT_EQ(game.trail(), "a");
}

TEST(Runaway, IsHaltedWithOneErrorLineAndTheGameStaysAlive) {
  const std::string radio = "Radio.add(-,r,0,[a,0,0]);Radio.valuechange(r,f);Radio.setValue(r,a);";
  for (const std::string& runaway : std::vector<std::string>{
           "Mark.top;Mark.goto(top);",
           "function f();Call.f();" + repeated("Wait.play();", 500) + "endfunction;Call.f();",
           "function f();Radio.setValue(r,a);endfunction;" + radio,
           "function f();Radio.setValue(r,a);Radio.setValue(r,a);endfunction;Radio.add(-,r,0,[a,0,0],[a,30,0]);"
           "Radio.valuechange(r,f);Radio.valuechange(r,f);Radio.setValue(r,a);",
           "Var.set(v,x);Mark.top;Var.set(v,@v@v);Mark.goto(top);",
           "Mark.top;Var.set(n,@n.);Var.set(@n,1);Mark.goto(top);",
           "Layer.add(-,a,0,0);Mark.top;Layer.add(a,a,0,0);Mark.goto(top);",

           "Load.script(again.vf);",
       }) {
    SCOPED_TRACE(runaway.substr(0, 80));
    TestGame game(
        "function tapped();Var.set(alive,1);Wait.ctrl();endfunction;Load.img(red,red.png);"
        "Button.add(-,b,,700,400,red,,);Button.mouseup(b,tapped);" +
            runaway,
        {.files = {{"red.png", pngFile(40, 20, opaque(kRed))}, {"again.vf", "Load.script(again.vf);"}}});
    game.frames(60);
    EXPECT_THAT(game.takeErrors(), oneErrorWith(".vf", "halted"));
    game.tap({710, 410});
    EXPECT_EQ(game.var("alive"), "1");
  }
}

TEST(Runaway, ALoopWhoseWaitsTakeNoTimeLetsTheFramesThrough) {
  for (const std::string wait : {"Wait.time(0)", "Load.script(blank.vf)"}) {
    TrailGame game("Mark.top;" + wait + ";Var.set(looped,1);Mark.goto(top);", {.files = {{"blank.vf", ""}}});
    game.script().setVariable("looped", "0");
    game.frames(1);
    EXPECT_EQ(game.var("looped"), "1") << wait;
  }
}

TEST(Runaway, StatementsAreCountedAnewForEachResume) {
  TrailGame game("Mark.top;" + repeated("Mark.x;", 30'000) + "Call.log(a);Wait.ctrl();Mark.goto(top);");
  for (int round = 1; round < 80; ++round) game.resume();
  EXPECT_EQ(game.trail(), std::string(80, 'a'));
}

}  // namespace
}  // namespace varnel
