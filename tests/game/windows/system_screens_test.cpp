/*
 * Runs the screens behind HalvekWindow.system and the top buttons of the side column: settings,
 * notices with links, the explanation and the save slots. The tests tap fixed positions or shown
 * texts, then read script variables, played sounds, opened links and errors. Much of what they
 * check is whether closing a screen lets the waiting script go on, which timesResumed() counts.
 */
#include <fstream>

#include "game/windows/window_game.h"

namespace varnel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Point speedOption(int option) { return {162 + 100.0 * option, 182}; }
constexpr Point soundOption(int option) { return {162 + 100.0 * option, 312}; }
// Slots count from 1, so the first row's buttons stand at y 95 and the fifth's at 415.
constexpr Point readButton(int slot) { return {665, 15 + 80.0 * slot}; }
constexpr Point saveButton(int slot) { return {715, 15 + 80.0 * slot}; }

TEST(Settings, WriteOnlyWhatThePlayerChanges) {
  WindowGame game("HalvekWindow.system(set);");
  // Option 0 of each row is already in force, so tapping it must leave both variables unset, which
  // reads as "null".
  game.tap(speedOption(0));
  game.tap(soundOption(0));
  EXPECT_EQ(game.var("SPEED_FLAG"), "null");
  EXPECT_EQ(game.var("SOUND_FLAG"), "null");
  game.tap(speedOption(1));
  EXPECT_EQ(game.var("SPEED_FLAG"), "fast");
  game.tap(speedOption(0));
  EXPECT_EQ(game.var("SPEED_FLAG"), "average");
  game.tapText("返回游戏");
  EXPECT_FALSE(game.hasWindow());
  EXPECT_EQ(game.timesResumed(), 0);
}

TEST(Settings, TheSoundFollowsAChangeButNotTheVariable) {
  WindowGame game("Var.set(SOUND_FLAG,off);HalvekWindow.system(set);");
  // The count is taken after the tap, so a sound that the tap itself has played by then is not
  // mistaken for Se06.
  const auto soundsAfter = [&game](int option) {
    game.tap(soundOption(option));
    const std::size_t before = game.host().soundsPlayed().size();
    game.state().sound.play("Se06");
    game.frames(1);
    return game.host().soundsPlayed().size() > before;
  };
  // The script has set the variable to off without silencing anything. Choosing off is then no
  // change, so the sound still plays; only the switch to on and back to off mutes it.
  EXPECT_TRUE(soundsAfter(1));
  EXPECT_TRUE(soundsAfter(0));
  EXPECT_EQ(game.var("SOUND_FLAG"), "on");
  EXPECT_FALSE(soundsAfter(1));
  EXPECT_EQ(game.var("SOUND_FLAG"), "off");
  EXPECT_TRUE(soundsAfter(0));
}

TEST(Notices, TheirLinksOpenInTheBrowserAndLeaveThemOpen) {
  WindowGame game(kField + "HalvekWindow.system(support);");
  game.tapText("https://example.org/varnel/support");
  // This tap finds its button only if opening the link has left the notice on screen.
  game.tapText("返回游戏");
  game.tap(sideButton(0));
  game.tapText("https://example.org/varnel");
  EXPECT_TRUE(game.hasWindow());
  game.tap(kCloseButton);
  EXPECT_FALSE(game.hasWindow());
  EXPECT_THAT(game.host().linksOpened(),
              ElementsAre("https://example.org/varnel/support", "https://example.org/varnel"));
  EXPECT_EQ(game.timesResumed(), 0);
}

TEST(Notices, TheirLinksFollowTheTextWhereItRunsLong) {
  for (const bool isAbout : {false, true}) {
    SCOPED_TRACE(isAbout ? "about" : "support");
    WindowGame game(kField);
    if (isAbout) {
      game.tap(sideButton(0));
    } else {
      game.run("HalvekWindow.system(support);");
    }
    Rect text;
    for (const ShownText& shown : game.host().stage().shownTexts()) {
      if (shown.text.starts_with("VarnelForGameProgramming，")) text = shown.place;
    }
    const Rect link = game.placeOf(isAbout ? "https://example.org/varnel" : "https://example.org/varnel/support");
    // The text ends in a line break, so its last line with anything on it ends one line above the text's box.
    const double textEnd = text.bottom() - link.height;
    // With a text box ending at 320 and a link 20 high, textEnd is 300: the link of the about
    // notice must start from 300 to below 310. The support link has a fixed place at 300, which
    // must still clear the text.
    EXPECT_GE(link.y, textEnd);
    if (isAbout) {
      EXPECT_LT(link.y, textEnd + link.height / 2);
    } else {
      EXPECT_EQ(link.y, 300);
    }
  }
}

TEST(Explanation, ShowsEachLineOnceWhenItsFileHasArrived) {
  // The byte order mark and the u tags must vanish, and \r\r\n must count as one line break, not
  // two.
  WindowGame game(kField, {.files = {{"initialization/g.vf", "\xEF\xBB\xBF一\r\r\n<u>二</u>\r\n三"}}});
  game.tap(sideButton(1));
  // The file arrives a frame after the tap, and no window may exist before it does.
  EXPECT_FALSE(game.hasWindow());
  game.frames(1);
  EXPECT_TRUE(game.shows("一\n二\n三"));
}

TEST(Explanation, AMissingFileIsReportedAndLeavesNothingBehind) {
  GameFiles files = testAssets();
  files.erase("initialization/g.vf");
  TestGame game(kLoadAssets, {.files = files});
  game.state().screens.showExplanation();
  game.frames(1);
  EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("initialization/g.vf")));
  // The failed load must not leave an empty window or a cover on the script layer.
  EXPECT_TRUE(game.script().scriptLayer->children().empty());
}

TestSetup withChapter() { return {.files = {{"script/chapter.vf", "Mark.again;Var.set(loaded,1);Wait.ctrl();"}}}; }
// A save made with these variables points at Mark.again in the chapter script, so loading it sets
// loaded to 1. That is how the tests below tell that a load really ran.
const std::string kSavable = "Var.set(save_file,chapter);Var.set(save_word,again);HalvekWindow.title(渡口);";

TEST(Archive, TheModeDecidesTheButtonsAndWhetherClosingResumes) {
  struct Case {
    std::string_view mode;
    bool reads;
    bool saves;
    int resumed;
  };
  // Blanks alone are no mode, as they are no argument.
  for (const auto [mode, reads, saves, resumed] :
       {Case{"", true, true, 0}, Case{" ", true, true, 0}, Case{"read", true, false, 0}, Case{"save", false, true, 1},
        Case{"other", false, false, 0}}) {
    SCOPED_TRACE(mode);
    const std::string open = fmt::format("HalvekWindow.system({});", mode);
    WindowGame game(kSavable + "HalvekSave.run(save,1);" + open, withChapter());
    EXPECT_THAT(game.texts(), ElementsAre("存档一：渡口", "存档二：空", "存档三：空", "存档四：空", "存档五：空"));
    // In a mode without save buttons this tap hits nothing, and slot five keeps its label for an
    // empty slot.
    game.tap(saveButton(5));
    EXPECT_EQ(game.shows("存档五：渡口"), saves);
    game.tap(readButton(5));  // A slot that was empty has no such button until the window is opened again.
    game.tap(kCloseButton);
    EXPECT_EQ(game.timesResumed(), resumed);
    EXPECT_EQ(game.var("loaded"), "null");

    // The window was closed above, so it is opened again to read slot 1, which the script filled
    // at the start. A successful load takes the window away; without a read button it stays.
    game.run(open);
    game.tap(readButton(1));
    EXPECT_EQ(game.runUntil("loaded", "1", 30), reads);
    EXPECT_EQ(game.hasWindow(), !reads);
  }
}

TEST(Archive, AFailedSaveOrLoadSaysSoAndResumesNothing) {
  WindowGame game(kSavable + "HalvekSave.run(save,1);HalvekWindow.system();", withChapter());
  const std::filesystem::path folder = game.storage() / "varnel";
  std::filesystem::remove_all(folder);
  // A plain file under the folder's name makes both reading and writing below it fail. The window
  // was opened earlier, so slot 1 still has its read button. The temporary stream closes at the
  // end of this statement, before the first tap.
  std::ofstream(folder) << "a file in the folder's place";

  for (const auto& [button, message] : {std::pair{readButton(1), "读取失败"}, std::pair{saveButton(2), "保存失败"}}) {
    game.tap(button);
    EXPECT_TRUE(game.shows(message));
    EXPECT_EQ(game.takeErrors().size(), 1U);
    game.tap({});
    EXPECT_FALSE(game.shows(message));
  }
  // The failed save must not relabel its slot, and the window stays open behind the dismissed
  // message.
  EXPECT_THAT(game.texts(), Contains("存档二：空"));
  EXPECT_EQ(game.timesResumed(), 0);
}

}  // namespace
}  // namespace varnel
