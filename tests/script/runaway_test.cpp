/*
 * Checks where a script counts as running away: one that goes on without a real wait is halted
 * with an error line, while long but finite work passes. The scripts loop by Mark.goto, by
 * functions that call themselves, by radio events and by files that load files. In the tests of
 * halting, frames run afterwards to show that the game itself goes on. The other tests keep the
 * limits from being too tight, as statements are counted anew for each resume.
 */
#include <fmt/format.h>

#include "script/trail_game.h"

namespace varnel {
namespace {

std::string repeated(std::string_view text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

TEST(Runaway, ALongScriptIsNone) {
  // That is 300,000 statements and as many as 100,000 comments in one go, and the log behind them
  // must still be reached.
  TrailGame game(repeated("if(1==1);Wait.play();endif;/**/", 100'000) + "Call.log(a);");
  EXPECT_EQ(game.trail(), "a");
}

TEST(Runaway, IsHaltedWithOneErrorLineAndTheGameStaysAlive) {
  const std::string radio = "Radio.add(-,r,0,[a,0,0]);Radio.valuechange(r,f);Radio.setValue(r,a);";
  // Some cases grow as they loop: @v@v doubles v on each pass, so 30 passes would make 2^30
  // characters, and Var.set(@n,1) makes a new variable each time. Call.f() stands before the 500
  // waits, so each call leaves another 500 statements unreached. Radio.setValue calls f, which
  // sets the value again. The last five cases load a file or start a sound on each pass.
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
           "Mark.top;Load.script(blank.vf);Mark.goto(top);",
           "Mark.top;Load.img(x,red.png);Mark.goto(top);",
           "Mark.top;Load.swf(x,pack.zip);Mark.goto(top);",
           "Mark.top;HalvekSound.playMusic(a.wav);Mark.goto(top);",
       }) {
    // Some scripts are thousands of characters long, so the trace shows just their start.
    SCOPED_TRACE(runaway.substr(0, 80));
    // The button is set up before the runaway part, as nothing behind that part would run.
    TestGame game(
        "function tapped();Var.set(alive,1);Wait.ctrl();endfunction;Load.img(red,red.png);"
        "Button.add(-,b,,700,400,red,,);Button.mouseup(b,tapped);" +
            runaway,
        {.files = {{"red.png", pngFile(40, 20, opaque(kRed))},
                   {"again.vf", "Load.script(again.vf);"},
                   {"blank.vf", ""},
                   {"pack.zip", makeResourcePack({{"red.png", pngFile(4, 4, opaque(kRed))}})},
                   {"a.wav", wavFile()}}});
    game.frames(60);
    EXPECT_THAT(game.takeErrors(), oneErrorWith(".vf", "halted"));
    // The picture is 40 x 20 at (700, 400), so this tap hits it. The halted script must not keep
    // the button's function from running.
    game.tap({710, 410});
    EXPECT_EQ(game.var("alive"), "1");
  }
}

TEST(Runaway, ALoopWhoseWaitsTakeNoTimeLetsTheFramesThrough) {
  for (const std::string wait : {"Wait.time(0)", "Wait.time(0);Load.script(blank.vf)"}) {
    TrailGame game("Mark.top;" + wait + ";Var.set(looped,1);Mark.goto(top);", {.files = {{"blank.vf", ""}}});
    // The loop has already set the variable during construction, so it is put back; a 1 after the
    // next frame proves another pass, and the return of frames proves that the loop gave way.
    game.script().setVariable("looped", "0");
    game.frames(1);
    EXPECT_EQ(game.var("looped"), "1") << wait;
  }
}

TEST(Runaway, ALoopOfLongLinksWhoseWaitsTakeNoTimeRunsAFewLinksATick) {
  TrailGame game("Mark.top;Wait.time(0);" + repeated("Var.set(x,1);", 5000) + "Call.log(.);Mark.goto(top);");
  const std::size_t before = game.trail().size();
  game.ticks(1);
  EXPECT_GT(game.trail().size(), before);
  // One pass has about 5,000 statements and logs one dot, so a tick may run at most about 25,000
  // of them, but must get through at least one pass.
  EXPECT_LE(game.trail().size(), before + 5);
}

TEST(Runaway, ASceneLoopThatNeverWaitsIsHaltedWithOneLine) {
  struct Case {
    std::string_view scene;
    std::size_t lines;
  };
  for (const auto [scene, lines] : {
           Case{"Layer.clear(-);Text.label(-,t,x,100,100,20,#ffffff);", 1},
           // The speech takes the block's endif, and the wait with it; the block has its own line.
           Case{"if(1==1);HalvekTalk.set(1,0,a gift);Wait.click();endif;", 2},
       }) {
    SCOPED_TRACE(scene);
    // The loop of scenes of a main script.
    TestGame game("Var.set(scene,title);Mark.next;Load.script(@scene.vf);Mark.goto(next);",
                  {.files = {{"title.vf", std::string(scene)}}});
    game.frames(10);
    const std::vector<std::string> errors = game.takeErrors();
    ASSERT_EQ(errors.size(), lines);
    // The line quotes the statement as written, with @scene not replaced, and gives its place in
    // the main script rather than in title.vf.
    EXPECT_EQ(errors.back(),
              "error: script/MainSLG.vf:1: Load.script(@scene.vf): 1,000 files and sounds have been started without a "
              "wait, so the player never gets a turn; the script is halted");
  }
}

TEST(Runaway, ACorrectScriptThatLoadsMuchBetweenTwoWaitsGetsNoLine) {
  // Loaded five times below, this makes 500,000 statements between two waits.
  const std::string longFile = repeated("Var.set(x,1);", 100'000);
  std::string chain;
  GameFiles files{{"step.vf", "Call.log(a);"}, {"long.vf", longFile}, {"red.png", pngFile(4, 4, opaque(kRed))}};
  for (int scene = 0; scene < 150; ++scene) {
    // Each scene loads the next, from scene0 to scene150, so the chain is 151 files deep and only
    // the last one logs.
    files[fmt::format("scene{}.vf", scene)] = fmt::format("Layer.clear(-);Load.script(scene{}.vf);", scene + 1);
  }
  files["scene150.vf"] = "Call.log(end);";
  // The cases start 150, 151, 300 and 5 files, all below the 1,000 at which a script without a
  // wait is halted.
  for (const auto& [statements, trail] : {
           std::pair{repeated("Load.script(step.vf);", 150), std::string(150, 'a')},
           std::pair{std::string("Load.script(scene0.vf);"), std::string("end")},
           std::pair{repeated("Load.img(red,red.png);", 300) + "Call.log(b);", std::string("b")},
           std::pair{repeated("Load.script(long.vf);", 5) + "Call.log(c);", std::string("c")},
       }) {
    SCOPED_TRACE(statements.substr(0, 60));
    TrailGame game("Wait.time(1);" + statements + "Wait.ctrl();", {.files = files});
    game.frames(60);
    EXPECT_EQ(game.trail(), trail);
  }
}

TEST(Runaway, StatementsAreCountedAnewForEachResume) {
  TrailGame game("Mark.top;" + repeated("Mark.x;", 30'000) + "Call.log(a);Wait.ctrl();Mark.goto(top);");
  // Construction makes the first pass and the 79 resumes the others, 80 in all. Together they run
  // over 2,400,000 statements, which would be too many if the count were carried over.
  for (int round = 1; round < 80; ++round) game.resume();
  EXPECT_EQ(game.trail(), std::string(80, 'a'));
}

}  // namespace
}  // namespace varnel
