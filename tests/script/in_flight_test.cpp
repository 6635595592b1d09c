/*
 * Checks loads that are still on their way when the script that asked for them has moved on or
 * something else has happened. Slowed or held loads open a gap between request and arrival, in
 * which a test can tap or let frames pass. Script variables and the trail of Call.log then show
 * who was resumed and how often. The tests first wait until the load has been asked for, since a
 * tap made too early would not fall into the gap.
 */
#include "platform/io/data_error.h"
#include "script/trail_game.h"

namespace varnel {
namespace {

using testing::IsEmpty;

/// Each load takes this many frames, as a slow file would.
constexpr int kSlow = 10;

/// A loop of scenes. The first asks for a file and, while it comes, its button moves on to the second, which waits for
/// a tap.
GameFiles scenes(std::string_view firstAsks) {
  // asked is set just before the load and firstDone just after it, so asked without firstDone
  // means that the load is under way. The second scene adds a dot to runs whenever it starts, so
  // starting twice would leave two dots.
  return {
      {"btn.png", pngFile(100, 40, opaque(kRed))},
      {"a.png", pngFile(10, 10, opaque(kGreen))},
      {"b.png", pngFile(10, 10, opaque(kBlue))},
      {"a.zip", makeResourcePack({{"a.png", pngFile(10, 10, opaque(kGreen))}})},
      {"a.vf", "Var.set(ranA,1);"},
      {"script/first.vf",
       "function go();Var.set(scene,second);Exit.run();endfunction;Load.img(btn,btn.png);"
       "Button.add(-,go,,650,50,btn,btn,btn);Button.mouseup(go,go);Var.set(asked,1);" +
           std::string(firstAsks) + ";Var.set(firstDone,1);Wait.ctrl();"},
      {"script/second.vf",
       "Layer.clear(-);Var.set(runs,@runs.);Load.img(b,b.png);Img.add(-,b,b,0,0,800,480,1);"
       "Wait.click();Var.set(clicked,1);Wait.ctrl();"},
  };
}

// Runs the file that scene names and comes round again when it ends. go() sets scene to second and
// leaves the first file by Exit.run(), which brings the loop to the second one.
constexpr std::string_view kSceneLoop =
    "Var.set(runs,);Var.set(scene,first);Mark.next;"
    "Load.script(script/@scene.vf);Mark.goto(next);";

TEST(InFlight, ALoadWhoseSceneIsGoneResumesNothing) {
  for (const std::string_view asks : {"Load.img(a,a.png)", "Load.img(a,missing.png)", "Load.swf(a,a.zip)",
                                      "Load.swf(a,missing.zip)", "Load.script(a.vf)", "Load.script(missing.vf)"}) {
    SCOPED_TRACE(asks);
    TrailGame game(kSceneLoop, {.files = scenes(asks), .loadFrames = kSlow});
    ASSERT_TRUE(game.runUntil("asked", "1"));
    // The button's picture has arrived by now, so the one load counted is the one under test.
    ASSERT_EQ(game.host().inFlight(), 1U);
    game.tap({700, 70});
    // Covers the stray load as well as second.vf and b.png, which take kSlow frames each, one
    // after the other.
    game.frames(6 * kSlow);
    EXPECT_EQ(game.host().inFlight(), 0U);
    EXPECT_EQ(game.pixel(400, 240), kBlue);
    EXPECT_EQ(game.var("runs"), ".");
    // A variable that was not set reads as null. Had the stray load resumed the script, it would
    // have run past Wait.click() and set clicked.
    EXPECT_EQ(game.var("clicked"), "null");
    EXPECT_EQ(game.var("firstDone"), "null");
    EXPECT_EQ(game.var("ranA"), "null");
    EXPECT_FALSE(game.script().scriptArray.bitmapdataList.find("a"));
    EXPECT_FALSE(game.script().scriptArray.swfList.find("a"));
    EXPECT_THAT(game.takeErrors(), IsEmpty());
    EXPECT_FALSE(game.shows("读取文件出错：missing.png"));
    // The second scene must still be waiting for this tap, and go on with it.
    game.tap({400, 240});
    EXPECT_EQ(game.var("clicked"), "1");
  }
}

TEST(InFlight, AFunctionThatLoadsAFileOfItsOwnNeverGetsTheScriptsNorTheScriptItsOwn) {
  for (const auto& [scriptAsks, functionAsks] : {
           std::pair{"Load.img(s,a.png)", "Load.img(f,b.png)"},
           std::pair{"Load.swf(s,a.zip)", "Load.img(f,b.png)"},
           std::pair{"Load.script(a.vf)", "Load.img(f,b.png)"},
           std::pair{"Load.img(s,a.png)", "Load.script(a.vf)"},
       }) {
    SCOPED_TRACE(scriptAsks + std::string(" / ") + functionAsks);
    TrailGame game("function own();Call.log(f);" + std::string(functionAsks) +
                       ";Call.log(F);endfunction;Load.img(btn,btn.png);Button.add(-,b,,650,50,btn,btn,btn);"
                       "Button.mouseup(b,own);Call.log(s);" +
                       scriptAsks + ";Call.log(S);",
                   {.files = scenes(""), .loadFrames = kSlow});
    // btn.png is slow as well, so the button is there to tap only once s has been logged.
    ASSERT_TRUE(game.runUntil([&] { return game.trail() == "s"; }));
    game.tap({700, 70});
    game.frames(4 * kSlow);
    // The function's file resumes the function, which runs on into what the script had pending.
    EXPECT_EQ(game.trail(), "sfFS");
    // S was logged although the script's own file is not entered: the function's request took its
    // place, and the earlier result is dropped.
    EXPECT_FALSE(game.script().scriptArray.bitmapdataList.find("s"));
    EXPECT_FALSE(game.script().scriptArray.swfList.find("s"));
    EXPECT_THAT(game.takeErrors(), IsEmpty());
  }
}

TEST(InFlight, OfTwoPacksAskedForUnderOneKeyTheKeyHoldsTheOneAskedForLast) {
  TrailGame game(
      "function own();Load.swf(k,b.zip);Call.log(f);endfunction;Load.img(btn,btn.png);"
      "Button.add(-,b,,650,50,btn,btn,btn);Button.mouseup(b,own);Call.log(s);Load.swf(k,a.zip);Call.log(S);",
      {.files = {{"btn.png", pngFile(100, 40, opaque(kRed))},
                 {"a.zip", makeResourcePack({{"a.png", pngFile(10, 10, opaque(kGreen))}})},
                 {"b.zip", makeResourcePack({{"b.png", pngFile(10, 10, opaque(kBlue))}})}},
       .loadFrames = kSlow});
  ASSERT_TRUE(game.runUntil([&] { return game.trail() == "s"; }));
  // Puts five frames between the two requests, so a.zip is well on its way when b.zip is asked for
  // under the same key.
  game.frames(kSlow / 2);
  game.tap({700, 70});
  game.frames(3 * kSlow);
  EXPECT_EQ(game.trail(), "sfS");
  const auto pack = game.script().scriptArray.swfList.find("k");
  ASSERT_TRUE(pack);
  // getClassByName() throws for a name that the pack lacks, which tells the two packs apart: b is
  // found in b.zip, and a would be found in a.zip.
  EXPECT_NO_THROW(pack->getClassByName("b"));
  EXPECT_THROW(pack->getClassByName("a"), DataError);
}

TEST(InFlight, TheWindowGoesOnWhileALoadIsHeldUntilItIsLetGo) {
  TrailGame game(
      "Load.img(btn,btn.png);Img.add(-,x,btn,0,0,100,40,1);Call.log(a);Wait.time(5);Call.log(w);Load.img(a,a.png);"
      "Call.log(b);",
      {.files = scenes("")});
  EXPECT_EQ(game.trail(), "a");
  // btn.png has already come by this point, so the hold catches a.png, which is asked for after
  // Wait.time(5). The w shows that timers run on, and the missing b that the script waits for its
  // file.
  game.host().holdLoads(EventLoop::kUntilLetGo);
  game.frames(600);
  EXPECT_EQ(game.trail(), "aw");
  EXPECT_EQ(game.host().inFlight(), 1U);
  EXPECT_EQ(game.pixel(50, 20), kRed);
  game.host().letGo();
  game.frames(1);
  EXPECT_EQ(game.trail(), "awb");
}

}  // namespace
}  // namespace varnel
