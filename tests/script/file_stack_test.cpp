/*
 * Checks how scripts load other files: a loaded script runs to its end, and then the one that
 * asked for it goes on. Call.log adds its argument to a trail, so the order in which statements
 * ran can be read off as a string such as <12>a. Further tests cover statements that run when no
 * file is left, and loads that fail or go past the size limit. Many of the games are served the
 * small files of kFiles.
 */
#include <set>

#include "script/file_loads.h"
#include "script/trail_game.h"

namespace varnel {
namespace {

// wrong.vf jumps to a mark that stands in the script that loads it, not in itself. broken.png is
// there but holds plain text, so it fails when it is decoded and not when it is looked for.
const TestSetup kFiles{.files = {
                           {"plain.vf", "Call.log(1);Call.log(2)"},
                           {"blank.vf", "/* Nothing. */ ;; // At all."},
                           {"exits.vf", "Call.log(1);Exit.anything;Call.log(2);"},
                           {"nests.vf", "Call.log(<);Load.script(plain.vf);Call.log(>);"},
                           {"marks.vf", "Call.log(1);Mark.here;Call.log(2);"},
                           {"wrong.vf", "Mark.goto(outer);"},
                           {"broken.png", "no picture"},
                       }};

// Exit.anything ends exits.vf alone, so the 2 is not logged but the a is. In the last case the
// jump finds the loading script's own Mark.here and not the one in marks.vf, which skips the a.
TEST(NestedFiles, HandBackToTheFileThatLoadedThem) {
  expectTrails(
      {
          {"Load.script(nests.vf);Call.log(a);", "<12>a"},
          {"Load.script (blank.vf);Call.log(a);", "a"},
          {"Load.script(exits.vf);Call.log(a);", "1a"},
          {"function f();Load.script(plain.vf);Call.log(a);endfunction;Call.f();Call.log(b);", "12ab"},
          {"Load.script(marks.vf);Mark.goto(here);Call.log(a);Mark.here;Call.log(b);", "12b"},
      },
      kFiles);
}

// A jump looks for its mark in the current file, so Mark.outer is out of reach for wrong.vf. After
// the resume that file is left, and the main script is named again.
TEST(NestedFiles, ErrorLinesNameTheCurrentFile) {
  TrailGame game("Load.script(wrong.vf);Mark.outer;Nothing.here();", kFiles);
  EXPECT_THAT(game.takeErrors(), oneErrorWith("wrong.vf", "Mark.goto(outer)"));
  game.resume();
  EXPECT_THAT(game.takeErrors(), oneErrorWith("script/MainSLG.vf", "Nothing.here()"));
}

TEST(NestedFiles, TheRestoreLabelServesTheNextFileOnly) {
  TrailGame game("Wait.ctrl();Load.script(marks.vf);Load.script(marks.vf);", kFiles);
  // Set while the script waits, ahead of both loads. The first marks.vf starts at its mark and
  // logs 2; the label is then used up, and the second logs 1 and 2, which makes 212.
  game.script().global.isreading = "here";
  game.resume();
  game.frames(1);
  EXPECT_EQ(game.trail(), "212");
}

TEST(EmptyFileStack, StatementsPutInFrontStillRun) {
  struct Case {
    std::vector<std::string> statements;
    std::string trail;
  };
  for (const auto& [statements, trail] : {
           Case{{}, ""},
           Case{{"Call.log(a);", "Load.script(nests.vf);", "Call.log(b);"}, "a<12>b"},
           Case{{"Call.log(a)", "Exit.run()", "Call.log(b)"}, "a"},
       }) {
    TrailGame game("", kFiles);
    game.script().putInFront(statements, SourcePlace::of("the test"));
    game.resume();
    game.frames(1);
    // Gives leftovers a chance to run: after Exit.run() the b must stay unlogged even now.
    game.resume();
    EXPECT_EQ(game.trail(), trail);
  }
}

// The main script has ended when Call.f() runs, so its Mark.gone can no longer be found, yet the
// error still names that file.
TEST(EmptyFileStack, ErrorLinesNameTheMainScript) {
  TrailGame game("function f();Mark.goto(gone);endfunction;Mark.gone;");
  game.run("Call.f();");
  EXPECT_THAT(game.takeErrors(), oneErrorWith("script/MainSLG.vf", "Mark.goto(gone)"));
}

TEST(Loads, AFileThatCannotBeLoadedHaltsAndIsNamedOnTheScreen) {
  for (const auto& [operation, path] : std::initializer_list<std::pair<std::string, std::string>>{
           {"Load.script(", "missing<b>.vf"},
           {"Load.script(", " plain.vf"},
           {"Load.script(", "../plain.vf"},
           {"Load.img(a,", "broken.png"},
           {"Load.swf(a,", "broken.png"},
       }) {
    // The <b> in a name has to reach the screen letter by letter and not as markup. The blank in
    // front of plain.vf counts as part of the path, so the file of that name is not found.
    TrailGame game(operation + path + ");Call.log(a);", kFiles);
    game.frames(2);
    EXPECT_EQ(game.trail(), "");
    EXPECT_THAT(game.takeErrors(), oneErrorWith("script/MainSLG.vf", operation + path));
    EXPECT_THAT(game.texts(), testing::ElementsAre(testing::HasSubstr(path)));
  }
}

TEST(Loads, TheNoticeBringsItsOwnBackground) {
  // A notice drawn straight onto the stage could vanish on a ground of its own colour, so black
  // and white are both tried.
  for (const std::string background : {"0x000000", "0xFFFFFF"}) {
    TrailGame game("Layer.drawRect(-,0,0,800,480," + background + ",1);Load.script(missing.vf);");
    game.takeErrors();
    const Rect notice = game.host().stage().shownTexts().at(0).place;
    std::set<Rgb> colours;
    for (int x = notice.x; x < notice.right(); ++x) colours.insert(game.pixel(x, notice.y + notice.height / 2));
    EXPECT_GT(colours.size(), 2U) << background;
  }
}

TEST(Loads, AScriptIsHeldAgainstTheBudgetWhileItRunsAndALargeOneIsRefusedWithItsSize) {
  // One byte past the limit: 64 MiB are 67,108,864 bytes, and the error gives 67,108,865.
  const std::string large(kLargestScript + 1, ' ');
  TestGame game("Load.script(large.vf);", {.files = {{"large.vf", large}}});
  EXPECT_THAT(game.takeErrors(), oneErrorWith("MainSLG.vf:1: Load.script(large.vf): large.vf cannot be loaded: it "
                                              "holds 67,108,865 bytes, and a script may hold 64 MiB at most; the "
                                              "script is halted"));

  // held.vf stops at Wait.ctrl() behind 1 MiB of blanks, so its text still counts when the budget
  // is read again. The game may hold other things too, which is why the check asks for at least
  // that much.
  const std::uint64_t before = DecodedBudget::held();
  TrailGame held("Load.script(held.vf);Call.log(b);",
                 {.files = {{"held.vf", std::string(1 << 20, ' ') + "Call.log(a);Wait.ctrl();"}}});
  EXPECT_EQ(held.trail(), "a");
  EXPECT_GE(DecodedBudget::held(), before + (1 << 20));
  held.resume();
  EXPECT_EQ(held.trail(), "ab");
}

}  // namespace
}  // namespace varnel
