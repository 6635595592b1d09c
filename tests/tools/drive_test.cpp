/*
 * Runs the varnel-drive program on small scripts and checks its output, errors, exit status and
 * files. The fixture's `drive` writes the main script, starts the program in a temporary folder
 * and hands it the steps, one a line. Within one test the folder is shared by its runs, so a later
 * run finds what an earlier one stored, while the main script is written anew each time.
 */
#include <filesystem>
#include <string>

#include "platform/io/files.h"
#include "platform/io/picture_file.h"
#include "support/loopback_server.h"
#include "support/sample_files.h"
#include "tools/outcomes.h"

namespace varnel {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;

class Drive : public testing::Test {
 protected:
  Process drive(std::string_view script, std::string_view steps, Process::Command arguments = {}) const {
    folder.write("game/script/MainSLG.vf", script);
    // The fixed part goes in front, so a test's own options and launch parameters follow it. The
    // relative names `game` and `storage` rely on `--chdir`.
    arguments.insert(arguments.begin(), {"--chdir", folder.path(), VARNEL_PROGRAMS "/varnel-drive", "--game", "game",
                                         "--storage", "storage"});
    return Process(arguments, steps);
  }

  TempFolder folder;
};

TEST_F(Drive, TimePassesOnlyInFrames) {
  // The wait of 9 is still on after 5 frames and over after the sixth, so `a` goes from null to 1.
  // The blank line and the CR before a line break are accepted. `until 0` succeeds without a
  // frame, because the unset `b` already reads as null.
  EXPECT_EQ(outputOf(drive("Wait.time(9);Var.set(a,1);Wait.time(99);Var.set(a,two words);",
                           "frames 5\nvar a\n\nframes 1\r\nvar a\nuntil 60 a=two words\nuntil 0 b=null\nvar a")),
            "a=null\na=1\na=two words\n");
}

TEST_F(Drive, LaunchParametersBecomeVariables) {
  // A parameter is split at its first equals sign, so `b` holds `x=y,z`.
  EXPECT_EQ(outputOf(drive("Var.set(copy,@a);", "frames 1\nvar copy\nvar b\n", {"a=甲", "b=x=y,z"})),
            "copy=甲\nb=x=y,z\n");
}

TEST_F(Drive, ThePointerIsInStagePixelsWhateverTheSize) {
  folder.write("game/up.png", pngFile(20, 20, opaque(0)));
  constexpr std::string_view kButton =
      "function note(what);Var.set(last,@what);endfunction;"
      "function over();Call.note(over);endfunction;"
      "function down();Call.note(down);endfunction;"
      "function up();Call.note(up);endfunction;"
      "Load.img(up,up.png);Button.add(-,b,,700,400,up,,);"
      "Button.mouseover(b,over);Button.mousedown(b,down);Button.mouseup(b,up);";
  // The point 710,410 lies on the 20 x 20 button at 700,400, yet far outside the 200 x 100 output,
  // so it hits only if it is taken in stage pixels. The tap and the wheel at 5,5 miss, which
  // leaves `last` null. The final tap ends with the button's release, hence the second `up`.
  EXPECT_EQ(outputOf(drive(kButton,
                           "frames 1\ntap 5 5\nwheel 5 5 -1\nvar last\nmove 710 410\nvar last\ndown 710 410\nvar last\n"
                           "up 710 410\nvar last\nmove 0 0\ntap 710 410\nvar last\n",
                           {"--size", "200x100"})),
            "last=null\nlast=over\nlast=down\nlast=up\nlast=up\n");
}

TEST_F(Drive, TextsComeBackToFrontWithoutMarkup) {
  // The label at 10,20 in a layer at 5,6 is reported at 15,26. Its line break is printed as a
  // backslash and an n, so one text stays on one line. Sizes are matched as any number.
  EXPECT_THAT(outputOf(drive(R"(Layer.add(-,l,5,6);Text.label(l,a,<b>甲</b>\n乙,10,20,20,#000000);)"
                             "Text.label(-,b,front,1,2,20,#000000);",
                             "frames 1\ntexts\n")),
              testing::MatchesRegex("15 26 [0-9]+ [0-9]+ 甲\\\\n乙\n1 2 [0-9]+ [0-9]+ front\n"));
}

TEST_F(Drive, AShotIsTheStageStretchedToTheSize) {
  // The file name is the rest of the line, spaces included.
  outputOf(drive("Layer.drawRect(-,400,0,400,480,0x112233,1);", "frames 1\nshot a shot.png\n", {"--size", "4x3"}));
  const RawPicture shot = decodeRawPicture(readFile(folder.path() / "a shot.png"));
  EXPECT_EQ(shot.width, 4);
  EXPECT_EQ(shot.height, 3);
  // Each of the 4 columns stands for 200 stage pixels, and the rectangle starts at 400. So the
  // third pixel, bytes 8 to 11, is the first in its colour, with alpha in front, and the second is
  // not.
  EXPECT_EQ(shot.pixels.substr(8, 4), "\xFF\x11\x22\x33");
  EXPECT_NE(shot.pixels.substr(4, 4), "\xFF\x11\x22\x33");
}

TEST_F(Drive, TheSeedOrTheRandomStepDecidesTheFirstDraw) {
  LoopbackServer server({{"/", {.body = "Var.set(a,1);"}}});
  // Gives the address that the game asked for, in which its first random draw shows. The server
  // outlives the runs, so the latest request is the one of this run.
  const auto firstDraw = [&](const std::string& step, const char* seed) {
    outputOf(drive("Url.get(@server);", step + "until 2 a=1\n", {"--seed", seed, "server=" + server.address() + "/"}));
    return server.requests().back().target;
  };
  EXPECT_EQ(firstDraw("", "5"), firstDraw("", "5"));
  EXPECT_NE(firstDraw("", "5"), firstDraw("", "6"));
  EXPECT_EQ(firstDraw("random 0.25\n", "5"), "/?varnelrand=0.25&");
}

TEST_F(Drive, SavesIntoTheStorageOrFails) {
  constexpr std::string_view kScript = "Var.set(save_file,MainSLG);Var.set(save_word,start);";
  outputOf(drive(kScript, "frames 1\nsave 3\n", {"savepath=mine"}));
  // The `s` suffix keeps the leading zero byte, at which a plain literal would end. Two-byte
  // lengths precede the texts: 1 for `R` and 7 for `MainSLG`.
  EXPECT_THAT(readFile(folder.path() / "storage/varnel/mine/save3.svf"), testing::StartsWith("\0\1R\0\7MainSLG"s));

  // A file now stands where the save folder would have to be, so the save fails.
  folder.write("storage/varnel/blocked", "");
  EXPECT_THAT(errorOf(drive(kScript, "frames 1\nsave 3\n", {"savepath=blocked"})), HasSubstr("save3"));
}

TEST_F(Drive, EndsWellWhenTheGameCloses) {
  // The steps after the close are dropped, even the last one, which is no step at all.
  EXPECT_EQ(outputOf(drive("HalvekGame.close();", "until 5 a=1\nvar a\nnonsense\n")), "");
}

TEST_F(Drive, AStepThatFailsIsNamedAndIsTheLast) {
  // Among these are a condition that does not come true in time, missing, surplus and malformed
  // numbers, values out of range, and a shot whose target is the game folder itself.
  for (const std::string step : {"until 3 a=1", "until 3 a", "jump", "frames", "frames -1", "frames 1x", "frames 1 2",
                                 "tap 1", "tap nan 1", "random 1.5", "var", "save 0", "shot game"}) {
    Process process = drive("", step + "\nvar a\n");
    EXPECT_EQ(process.status(), 1) << step;
    // Empty output shows that the `var a` after the failed step was not carried out.
    EXPECT_EQ(process.output(), "") << step;
    EXPECT_THAT(errorOf(std::move(process)), HasSubstr(step));
  }
}

TEST_F(Drive, AFaultOfTheGameIsReportedAndTheStepsGoOn) {
  Process process = drive("Mark.goto(nowhere);", "frames 1\nvar a\n");
  EXPECT_EQ(process.status(), 0);
  EXPECT_EQ(process.output(), "a=null\n");
  EXPECT_THAT(process.errors(), testing::StartsWith("error: script/MainSLG.vf:1: Mark.goto(nowhere)"));
}

TEST_F(Drive, TraceWritesDebugLines) {
  Process process = drive("Var.set(a,1);", "frames 1\n", {"--trace"});
  // Waits for the program to end, so that the error text is complete when it is read.
  process.status();
  EXPECT_THAT(process.errors(), testing::AllOf(HasSubstr("Var.set(a,1)"), Not(HasSubstr("error: "))));
}

TEST_F(Drive, RefusesBadOptions) {
  for (const Process::Command& arguments : {Process::Command{"--size", "0x480"},
                                            {"--size", "800"},
                                            {"--size", "99999x99999"},
                                            {"--seed", "many"},
                                            {"--fullscreen"}}) {
    // The message has to name the option at fault, which stands first in each list.
    EXPECT_THAT(errorOf(drive("", "", arguments)), HasSubstr(arguments.front()));
  }
}

}  // namespace
}  // namespace varnel
