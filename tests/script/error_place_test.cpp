/*
 * Checks the place that an error line gives: the file, the line on which the statement starts, and
 * the statement itself. A small script is run in a TrailGame until it fails, and the single error
 * is held against the expected text. Lines count from 1, with comments and blank lines included.
 */
#include "script/trail_game.h"

namespace varnel {
namespace {

TEST(ErrorLines, NameTheLineWhereTheStatementStartsAndQuoteItAsWritten) {
  // The first 200 bytes of the statement end inside an é.
  std::string longMark = "Mark.goto(x";
  for (int each = 0; each < 100; ++each) longMark += "é";
  longMark += ");";
  // The text up to x takes 11 bytes and an é takes two, so byte 200 is the first half of the 95th
  // é. The quote stops at 199 bytes: 11 and 94 whole letters.
  const std::string longMarkQuoted = "script/MainSLG.vf:1: " + longMark.substr(0, 199) + "...: no such mark";
  struct Case {
    std::string_view script;
    std::string_view line;
  };
  // The quotes show @m and @p rather than far, as the statement is quoted before its variables are
  // put in.
  for (const auto& [script, line] : {
           Case{"Var.set(m,far);\n\n  Mark.goto(@m);", "script/MainSLG.vf:3: Mark.goto(@m): no such mark"},
           Case{"/* one\ntwo\n*/ Var.set(m,far); // three\nMark.goto(\n@m);",
                "script/MainSLG.vf:4: Mark.goto( @m): no such mark"},
           Case{"Var.set(a,1);/* one\n*/Mark.goto(none);", "script/MainSLG.vf:2: Mark.goto(none)"},
           Case{"function f(p);\nMark.goto(@p);\nendfunction;\nCall.f(far);", "script/MainSLG.vf:2: Mark.goto(@p):"},
           // The quote ends on a whole character.
           Case{longMark, longMarkQuoted},
       }) {
    SCOPED_TRACE(script);
    TrailGame game(script);
    EXPECT_THAT(game.takeErrors(), oneErrorWith(line));
  }
}

TEST(ErrorLines, PlaceAnIfWithoutEndifInAHookThatRunsLater) {
  TrailGame game(
      "Var.set(n,0);\nif(@n==0);\nCall.log(a);\nendif;\n"
      "function hook();\n  if(@n==0);\n  Call.log(b);\nendfunction;\n"
      "if(@n==1);\nendif;");
  game.run("Call.hook();");
  EXPECT_EQ(game.trail(), "ab");
  EXPECT_THAT(game.takeErrors(), oneErrorWith("script/MainSLG.vf:6: if(@n==0): the block has no endif"));
}

TEST(ErrorLines, NameTheFileThatHoldsAStatementOfAnotherFile) {
  TrailGame game("Load.script(script/b.vf);\nCall.f();",
                 {.files = {{"script/b.vf", "Var.set(a,1);\nfunction f();\n\nMark.goto(none);\nendfunction;"}}});
  game.frames(2);
  EXPECT_THAT(game.takeErrors(), oneErrorWith("script/b.vf:4: Mark.goto(none)"));
}

}  // namespace
}  // namespace varnel
