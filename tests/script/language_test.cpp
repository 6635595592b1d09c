/*
 * Pins down the script language: how text is split into statements, and how comments, variables,
 * conditions, if blocks, functions, marks and halts behave. A case is mostly a short script with
 * the trail that its Call.log statements must leave, so a skipped or misplaced statement shows as
 * a different string. Where an error is expected, the tests also ask that it be reported once.
 * Comment removal, substitution and conditions are partly called directly, without running a
 * script.
 */
#include <random>

#include <fmt/format.h>

#include "script/commands/script_if.h"
#include "script/commands/script_varlable.h"
#include "script/trail_game.h"

namespace varnel {
namespace {

// Trimming also takes off the full-width blank, but blanks inside the brackets belong to the
// argument. @op is replaced before the command is looked up, so a variable can name the command.
TEST(Statements, AreSplitAtSemicolonsAndTrimmed) {
  expectTrails({
      {";; \t\r\n　Call.log(a)　;\n;Call.log(b)", "ab"},
      {"Call.log( a );", " a "},
      {"Var.set(op,Call.log);@op(a);", "a"},
  });
}

TEST(Statements, WithTextAfterTheirClosingBracketAreReportedAndRunAsBefore) {
  struct Case {
    std::string_view statements;
    std::string_view trail;
    std::string_view line;
  };
  // With no semicolon between them, both calls of the first case are one statement: a is logged, b
  // is dropped and c runs as the next one. The last case has too many arguments and text after its
  // bracket, yet gives one line, about the arguments.
  for (const auto& [statements, trail, line] : {
           Case{"Call.log(a)\nCall.log(b);Call.log(c)", "ac",
                "script/MainSLG.vf:1: Call.log(a) Call.log(b): \"Call.log(b)\" after its closing bracket is not read; "
                "a \";\" may be missing"},
           {"Var.set(a,0) Var.set(b,1);Call.log(@a@b);", "0null", "Var.set(a,0) Var.set(b,1): \"Var.set(b,1)\""},
           {"Call.log(x) y;", "x", "Call.log(x) y: \"y\" after"},
           {"Wait.time(1,2) z;Call.log(w);", "w", "too many arguments: it takes 1 argument, and has 2"},
       }) {
    SCOPED_TRACE(statements);
    TrailGame game(statements);
    game.frames(5);
    EXPECT_EQ(game.trail(), trail);
    EXPECT_THAT(game.takeErrors(), oneErrorWith(line));
  }
  expectTrails({{"Call.log(a) ;Call.log(b);", "ab"}, {"Call.log(c)\r\n\t;", "c"}});
}

TEST(Comments, BlocksGoBeforeLines) {
  expectTrails({
      {"Call.log(a);/* Call.log(b); */Call.log(c);/* Call.log(d);", "ac"},
      {"Call.log(a);// Call.log(b);\nCall.log(c);// Call.log(d);", "ac"},
      {"// /*\nCall.log(a);*/Call.log(b);\nCall.log(c);", "c"},
      {"/*/Call.log(a);*/Call.log(b);", "b"},
      {"Call.log(a//b);\nc);", "a\nc"},
  });
}

/// The rule as it is stated, at any cost.
std::string removeFirstCommentsOneByOne(std::string text) {
  constexpr auto none = std::string::npos;
  for (std::size_t start; (start = text.find("/*")) != none;) {
    const std::size_t end = text.find("*/", start + 2);
    text.erase(start, end == none ? none : end + 2 - start);
  }
  // Comes after the blocks are gone, and leaves the line break in place, so the lines around a
  // comment stay apart.
  for (std::size_t start; (start = text.find("//")) != none;) {
    const std::size_t end = text.find('\n', start);
    text.erase(start, end == none ? none : end - start);
  }
  return text;
}

TEST(Comments, ARemovalCanJoinTheHalvesOfAnotherComment) {
  // The fixed seed repeats the same texts of 0 to 23 characters in every run. Six of the eight
  // letters are slashes and stars, so that comments which overlap or join come up often.
  std::mt19937 random(1);
  for (int round = 0; round < 20000; ++round) {
    std::string text(random() % 24, ' ');
    for (char& character : text) character = "///***a\n"[random() % 8];
    ASSERT_EQ(VScript::removeComment(text), removeFirstCommentsOneByOne(text)) << text;
  }
}

TEST(Variables, AreSubstitutedOnce) {
  TestGame game("Var.set(a,1,ignored);Var.set(a_2,@@a@@@@);Var.set(gone,1);Var.set(gone);Var.set(empty,);",
                {.parameters = {{"launch", "x;Exit.run()"}}});
  // A doubled @ stands for one, so a_2 holds @a@@, and this is not substituted a second time when
  // @a_2 is read. A name runs as far as it can, so @ab is not a followed by b. The sign 兵 is not
  // part of a name, which leaves a bare @ that reads as null.
  for (const auto& [text, substituted] : std::initializer_list<std::pair<const char*, const char*>>{
           {"@a,@a_2.", "1,@a@@."},
           {"@a@@a@a", "1@a1"},
           {"@gone|@empty|@ab", "null||null"},
           {"@兵@", "null兵null"},
           {"@launch", "x;Exit.run()"},
       }) {
    EXPECT_EQ(ScriptVarlable::getVarlable(game.script(), text), substituted);
  }
}

TEST(Variables, ALaunchParameterIsDataFromTheFirstStatement) {
  // The value is put in after the text has been split and its comments removed, so its semicolon
  // and slashes stay plain characters, and its @t is not looked up.
  TrailGame game("Call.log(@name);Call.log(!);", {.parameters = {{"name", "a;Exit.run//@t"}}});
  EXPECT_EQ(game.trail(), "a;Exit.run//@t!");
}

TEST(Conditions, CompareTextsOrWholeNumbers) {
  TestGame game("");
  // == turns both sides into whole numbers: 1.9 becomes 1, text becomes 0, and 4294967297, which
  // is 2^32 + 1, wraps to 1. So a==b holds, as 0 equals 0, while === and !== compare the texts
  // once the blanks around them are gone.
  for (const char* holds : {"2>=2&&2<3", "null==0", "1.9==1", "0x10== 16 ", "a==b", "==", "1!=2", "-1<=-1", "3>2>9",
                            "4294967297==1", " a ===a", "\"a===a", "\"a\"===\"a\"", "1!==01", "a>b===a>b"}) {
    EXPECT_TRUE(ScriptIF::checkCondition(game.script(), holds)) << holds;
  }
  // A part without a comparison does not hold, be it 1, 1=1 or the empty one after a trailing &&,
  // and one such part fails the whole condition. a!=b fails because both sides count as 0.
  for (const char* fails : {"", "1", "1=1", "1==1&&2<2", "1==1&&", "a===b", "\"a\"===a", "a!== a", "2>2", "a!=b"}) {
    EXPECT_FALSE(ScriptIF::checkCondition(game.script(), fails)) << fails;
  }
}

TEST(IfBlocks, TakeTheFirstBranchThatHolds) {
  for (const auto& [value, trail] : {std::pair{1, "a."}, {2, "b."}, {3, "c."}, {4, "d."}}) {
    // With n at 1 the conditions of both elseif parts hold as well, so the lone a shows that the
    // rest of the block is skipped.
    TrailGame game(
        fmt::format("Var.set(n,{});if(@n<2);Call.log(a);elseif(@n<3);Call.log(b);elseif(@n<4);Call.log(c);"
                    "else;Call.log(d);endif;Call.log(.);",
                    value));
    EXPECT_EQ(game.trail(), trail);
  }
}

// The branch is chosen once, when the block is reached: in the fourth case Var.set makes the
// elseif true, but too late for its a to be logged. In the fifth, Call.log(elsewhere) holds the
// letters else and is taken for the else, so it logs nothing and b follows.
TEST(IfBlocks, AreFoundBySubstringsAndResolvedInOneStep) {
  expectTrails({
      {"if(1==2);Call.log(a);endif;Call.log(b);", "b"},
      {"if(1==2);if(1==1);Call.log(a);else;Call.log(b);endif;else;Call.log(c);endif;Call.log(d);", "cd"},
      {"if(1==1);Var.set(n,1);if(@n==1);if(1==2);else;Call.log(a);endif;endif;else;Call.log(b);endif;", "a"},
      {"if(1==1);Var.set(n,1);elseif(@n==1);Call.log(a);endif;Call.log(b);", "b"},
      {"if(1==2);Call.log(a);Call.log(elsewhere);Call.log(b);endif;", "b"},
      {"if(1==2);if(1==1);Var.set(friend,gift);endif;else;Call.log(a);endif;", "a"},
      {"Call.log(if);Call.log(function);", "iffunction"},
  });
}

TEST(IfBlocks, AStatementThatHoldsTheLettersIfIsNamedOnceForTheEndifItTakes) {
  struct Case {
    std::string_view statements;
    std::string_view trail;
    std::string_view line;
  };
  // In the second case gift holds the letters if and uses up the first endif. The block of
  // if(1==2) then reaches to the second one, which skips the a and leaves b.
  for (const auto& [statements, trail, line] : {
           Case{"HalvekTalk.set(cliff);Call.log(a);endif;Call.log(b);", "b",
                "1: HalvekTalk.set(cliff): it holds the letters \"if\", so it runs as the start of a block"},
           {"if(1==2);Var.set(gift,1);endif;Call.log(a);endif;Call.log(b);", "b",
            "1: Var.set(gift,1): it holds the letters \"if\", so the block of line 1 takes it for the start of a block "
            "of its own, which takes an endif meant for another"},
           {"Var.set(n,1);\nif(@n==1);\nHalvekTalk.set(1,0,Take this gift.);\nCall.log(a);\nendif;\nCall.log(b);", "b",
            "3: HalvekTalk.set(1,0,Take this gift.): it holds the letters \"if\", so the block of line 2 takes it for "
            "the start of a block of its own, which takes an endif meant for another; the block then takes in the rest "
            "of the file"},
           {"Var.set(n,1);\nif(@n==1);\nVar.set(gift,1);\nCall.log(a);\nendif;\nCall.log(b);\nendif;Call.log(c);", "a",
            "3: Var.set(gift,1): it holds the letters"},
           {"endif;Call.log(a);if(1==1);Call.log(b);endif;Call.log(c);", "",
            "1: endif: no block is open here, so it opens one of its own, which has no endif and takes in the rest of "
            "the file"},
       }) {
    SCOPED_TRACE(statements);
    TrailGame game(statements);
    EXPECT_EQ(game.trail(), trail);
    EXPECT_THAT(game.takeErrors(), oneErrorWith("script/MainSLG.vf:", line));
  }
}

TEST(IfBlocks, WithAPartThatComparesNothingDoNotHoldAndAreReported) {
  struct Case {
    std::string_view statements;
    std::string_view trail;
    std::string_view line;
  };
  // A single = is no comparison. With n at 0 the first condition reads 0=0 once substituted,
  // counts as not holding, and the else branch runs. In the third case f is called twice, but the
  // report comes once.
  for (const auto& [statements, trail, line] : {
           Case{"Var.set(n,0);if(@n=0);Call.log(a);else;Call.log(b);endif;", "b",
                "if(@n=0): \"0=0\" compares nothing, so it does not hold"},
           {"if(1==2);elseif(1=1&&2==2);Call.log(a);endif;Call.log(b);", "b", "elseif(1=1&&2==2): \"1=1\""},
           {"function f();if(1>0&&ready);Call.log(a);endif;endfunction;Call.f();Call.f();", "", "\"ready\" compares"},
           {"if( );Call.log(a);endif;Call.log(b);", "b", "if( ): its condition is empty, so it never holds"},
       }) {
    SCOPED_TRACE(statements);
    TrailGame game(statements);
    EXPECT_EQ(game.trail(), trail);
    EXPECT_THAT(game.takeErrors(), oneErrorWith("script/MainSLG.vf:1: ", line));
  }
}

TEST(IfBlocks, WithoutTheirEndTakeInTheRestOfTheFileAndAreReportedOnce) {
  struct Case {
    std::string_view statements;
    std::string_view opening;
    std::string_view trail;
  };
  // A block that does not hold skips everything up to the end, so the first trail is empty. One
  // that holds runs on, and both calls log their a, with a single report for the two.
  for (const auto& [statements, opening, trail] : {
           Case{"if(1==2);Call.log(a);Call.log(b);", "if(1==2)", ""},
           {"function f();if(1==1);Call.log(a);endfunction;Call.f();Call.f();", "if(1==1)", "aa"},
       }) {
    TrailGame game(statements);
    EXPECT_EQ(game.trail(), trail) << statements;
    EXPECT_THAT(game.takeErrors(), oneErrorWith("script/MainSLG.vf", opening, "no endif")) << statements;
  }
}

TEST(Functions, RunInFrontOfWhatIsPending) {
  // A body goes ahead of the statements still waiting: f logs a, then g logs b before f goes on to
  // c. A second definition replaces the first, and blanks around its name are dropped. Exit.run()
  // inside f also discards what waits behind the call, so b is not logged.
  expectTrails({
      {"function f();Call.log(a);endfunction;Call.f();Call.log(b);", "ab"},
      {"function g();Call.log(b);endfunction;function f();Call.log(a);Call.g();Call.log(c);endfunction;Call.f();",
       "abc"},
      {"function f();Call.log(a);endfunction;function  f ();Call.log(b);endfunction;Call.f();", "b"},
      {"function f(n);if(@n==1);Call.log(a);Call.f(2);else;Call.log(b);endif;endfunction;Call.f(1);", "ab"},
      {"function f();Exit.run();Call.log(a);endfunction;Call.f();Call.log(b);", ""},
  });
}

TEST(Functions, ThatAreNotDefinedAreReportedAndDoNothing) {
  struct Case {
    std::string_view statements;
    std::string_view trail;
    std::string_view line;
  };
  // Functions become known when their definition is reached, so the first call of f fails and the
  // second works. A call keeps the blank after its name, which makes "g " a different function
  // from g.
  for (const auto& [statements, trail, line] : {
           Case{"Call.f();function f();Call.log(a);endfunction;Call.f();Call.log(b);", "ab",
                "Call.f(): it calls f, which no script defines"},
           {"function g();Call.log(a);endfunction;Call.g ();Call.log(b);", "b",
            "Call.g (): it calls \"g \" (its blanks are part of its name), which no script defines"},
           {"function f();Call.missing(1);endfunction;Call.f();Call.f();Call.log(c);", "c",
            "Call.missing(1): it calls"},
       }) {
    SCOPED_TRACE(statements);
    TrailGame game(statements);
    EXPECT_EQ(game.trail(), trail);
    EXPECT_THAT(game.takeErrors(), oneErrorWith("script/MainSLG.vf:1: ", line));
  }
}

TEST(Functions, RewriteTheFirstUseOfEachParameter) {
  // The first @a in the body becomes @param_a, and later ones read the outer variable: 1g,
  // followed by the 1 that param_a keeps after the call. With parameters a and ab, the first @a
  // found is the head of @ab, which becomes @param_ab and reads 2, so the real @a stays at g.
  // Missing arguments read as null, and surplus ones are ignored.
  expectTrails({
      {"function f( a, b );Call.log(@a@b);endfunction;Call.f(1,2,3);Call.f(4);", "124null"},
      {"Var.set(a,g);function f(a);Call.log(@a@a);endfunction;Call.f(1);Call.log(@param_a);", "1g1"},
      {"Var.set(a,g);function f(a,ab);Call.log(@ab@a);endfunction;Call.f(1,2);", "2g"},
      {"Var.set(a,g);function f();Call.log(@a);endfunction;Call.f(1);", "g"},
  });
}

TEST(Marks, JumpWithinTheFileAsItWasLoaded) {
  // A mark is matched by the beginning of its name, so camp stops at Mark.camp2, which stands
  // first. A jump out of a function drops the rest of the body and what waited behind the call. A
  // jump may also land inside a block whose condition is false, as the if itself is passed over.
  expectTrails({
      {"Mark.goto( end );Call.log(a);Mark.end;Call.log(b);", "b"},
      {"Mark.top();Call.log(a);if(@t!==aaa);Mark.goto(top);endif;Call.log(b);", "aaab"},
      {"Mark.goto(camp);Mark.camp2;Call.log(a);Mark.camp;Call.log(b);", "ab"},
      {"function f();Mark.goto(end);Call.log(a);endfunction;Call.f();Call.log(b);Mark.end;Call.log(c);", "c"},
      {"Mark.goto(in);if(1==2);Mark.in;Call.log(a);", "a"},
  });
}

TEST(Halts, AreReportedWithTheFileAndTheStatement) {
  // Command names and options are matched with their case, so var.set and fadein are unknown. The
  // others lack an argument, an endfunction or a target, or name an unknown operation. The frames
  // afterwards show that b does not follow later either.
  for (const std::string statement :
       {"var.set(a,1)", "Var.get(a)", "Var.set", "Mark.goto(nowhere)", "function f()", "Load.sound(a)", "Load.img(a)",
        "Wait.long()", "Layer.spin(-)", "Layer.transition(-,fadein,1)", "Layer.transition(ghost,fadeOUT,1)",
        "Img.spin(a)", "Img.transition(ghost,fadeOUT,1)", "Animation.spin(a)", "Text.spin(a)", "Button.spin(a)",
        "Radio.spin(a)", "ComboBox.spin(a)"}) {
    TrailGame game("Call.log(a);" + statement + ";Call.log(b);");
    game.frames(3);
    EXPECT_EQ(game.trail(), "a") << statement;
    EXPECT_THAT(game.takeErrors(), oneErrorWith("script/MainSLG.vf", statement, "halted"));
  }
}

TEST(Halts, LastOnlyUntilTheNextResume) {
  TrailGame game("Mark.goto(nowhere);Call.log(a);");
  game.takeErrors();
  // Goes on behind the statement that halted and does not try it again, so a is logged.
  game.resume();
  EXPECT_EQ(game.trail(), "a");
}

}  // namespace
}  // namespace varnel
