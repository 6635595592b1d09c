/*
 * Runs short scripts that build buttons, radio groups and combo boxes, then plays the user with
 * taps and pointer moves. Results are read back as pixels of the drawn widgets, as script
 * variables, and as the trail of names that the scripts log. The trail grows over a whole test, so
 * a later check that finds the same text proves that nothing more ran.
 */
#include "script/trail_game.h"

namespace varnel {
namespace {

// What an option that is not chosen looks like where no picture applies.
constexpr Rgb kPlainUnchecked = 0xCCCCCC;

/// A function that logs its own name, and leaves the script halted.
std::string logger(const std::string& name) {
  return "function " + name + "();Call.log(" + name + ");Wait.ctrl();endfunction;";
}

TEST(Button, RunsTheFunctionsBoundToEachEventInOrder) {
  // Two functions are bound to mouseup, and both must run, u before v.
  PictureGame game(logger("o") + logger("d") + logger("u") + logger("v") + logger("x") +
                   "Button.add(-,b,,100,100,red,green,);Button.mouseover(b,o);Button.mousedown(b,d);"
                   "Button.mouseup(b,u);Button.mouseup(b,v);Button.mouseout(b,x);");
  EXPECT_EQ(game.pixel(110, 110), kRed);
  game.tap({110, 110});
  EXPECT_EQ(game.pixel(110, 110), kGreen);
  game.host().move({10, 10});
  EXPECT_EQ(game.trail(), "oduvx");

  // With the button gone the same tap must log nothing, so the trail keeps its five letters.
  game.run("Button.remove(b);");
  game.tap({110, 110});
  EXPECT_EQ(game.trail(), "oduvx");
}

TEST(Button, AnUndefinedFunctionJustResumesAndIsReportedOnceAsAFaultOfItsBinding) {
  // The line break puts the binding on the script's second line, which the error must name. The
  // blank before f makes the bound name differ from the defined f.
  PictureGame game(logger("f") + "Button.add(-,b,go,0,0,red,,);\nButton.mouseup(b, f);Wait.ctrl();Call.log(a);");
  game.tapText("go");
  game.tapText("go");
  EXPECT_EQ(game.trail(), "a");
  EXPECT_THAT(game.takeErrors(),
              oneErrorWith("script/MainSLG.vf:2: Button.mouseup(b, f): the event calls \" f\" (its blanks are part of "
                           "its name), which no script defines"));
}

TEST(Button, MayBeClearedAwayByItsOwnFunction) {
  // Here f has no Wait.ctrl, so after its end the script goes on past the one at the bottom and
  // logs a.
  PictureGame game(
      "function f();Layer.clear(-);Call.log(f);endfunction;"
      "Button.add(-,b,go,0,0,blue,,,#ffffff,pack);Button.setFilter(b,SHADOW);Button.mouseup(b,f);"
      "Wait.ctrl();Call.log(a);");
  EXPECT_EQ(game.pixel(1, 1), kBlue);
  game.tapText("go");
  EXPECT_EQ(game.trail(), "fa");
  EXPECT_THAT(game.texts(), testing::IsEmpty());
}

TEST(Radio, ATapOnAnotherOptionChangesTheValue) {
  // The starting value 1 counts from zero and so selects b. The first tap hits b itself, which is
  // no change, and the second hits c.
  PictureGame game(logger("f") +
                   "Radio.add(-,r,1,[a,10,10],[b,10,40][c,10,70]);Radio.valuechange(r,f);"
                   "Radio.getValue(r,first);");
  EXPECT_EQ(game.var("first"), "b");
  game.tap({15, 45});
  EXPECT_EQ(game.trail(), "");
  game.tap({15, 75});
  EXPECT_EQ(game.trail(), "f");
  EXPECT_EQ(game.pixel(15, 45), kPlainUnchecked);
  EXPECT_EQ(game.pixel(15, 75), kRed);

  // No option is called z, so after setting it the value reads as null.
  game.run("Radio.getValue(r,second);Radio.setValue(r,z);Radio.getValue(r,first);Radio.remove(r);");
  EXPECT_EQ(game.var("second"), "c");
  EXPECT_EQ(game.var("first"), "null");
  EXPECT_EQ(game.pixel(15, 45), kBlack);
}

TEST(Radio, SetValueResumesInsideTheCommandAndOnceMoreAfterIt) {
  // Going from no choice to a logs f, then the script logs a. One resume is still due and passes
  // the first Wait.ctrl, which logs b, but the second holds, so c must not appear.
  PictureGame game(
      "function f();Call.log(f);endfunction;Radio.add(-,r,-1,[a,0,0]);Radio.valuechange(r,f);"
      "Radio.setValue(r,a);Call.log(a);Wait.ctrl();Call.log(b);Wait.ctrl();Call.log(c);");
  EXPECT_EQ(game.trail(), "fab");
}

TEST(Radio, AChangeThatCallsAnUndefinedFunctionIsReportedOnceAsAFaultOfItsBinding) {
  // Both setValue calls change the value, yet only one error may come of it.
  PictureGame game(
      "Radio.add(-,r,-1,[a,10,10],[b,10,40]);\nRadio.valuechange(r,pick);Radio.setValue(r,a);Radio.setValue(r,b);"
      "Call.log(a);");
  EXPECT_EQ(game.trail(), "a");
  EXPECT_THAT(game.takeErrors(),
              oneErrorWith("script/MainSLG.vf:2: Radio.valuechange(r,pick): the event calls pick, which no script "
                           "defines"));
}

TEST(Radio, AnOptionWithoutPicturesKeepsThoseBeforeIt) {
  // With -1 nothing is chosen, so each option shows its second picture: green for a, which b takes
  // over, and blue for d, which e takes over. The missing name makes c fall back to the plain
  // look.
  PictureGame game(
      "Radio.add(-,r,-1,[a,0,0,red,green],[b,0,50],[c,0,100,missing,green,green],"
      "[d,0,150,blue,blue,blue,pack],[e,0,200]);");
  std::vector<Rgb> shown;
  // Samples at 5, 55, 105, 155 and 205, five pixels below the top of each option.
  for (int y = 5; y < 250; y += 50) shown.push_back(game.pixel(5, y));
  EXPECT_THAT(shown, testing::ElementsAre(kGreen, kGreen, kPlainUnchecked, kBlue, kBlue));
}

TEST(ComboBox, OnlyAPickOfAnotherEntryRunsTheFunction) {
  // The variable starts as 1 so that null proves that getValue wrote to it. The first entry added
  // becomes the value, and setting 9, which no entry has, leaves Two in place.
  PictureGame game(logger("f") +
                   "Var.set(none,1);ComboBox.add(-,c,100,100);ComboBox.getValue(c,none);ComboBox.valuechange(c,f);"
                   "ComboBox.addList(c,One,1);ComboBox.addList(c,Two,2);ComboBox.addList(c,Three,3);"
                   "ComboBox.getValue(c,first);ComboBox.setValue(c,2);ComboBox.setValue(c,9);");
  EXPECT_EQ(game.var("none"), "null");
  EXPECT_EQ(game.var("first"), "1");
  EXPECT_THAT(game.texts(), testing::ElementsAre("Two"));

  // Picking Two again logs nothing, which also shows that the earlier setValue did not run f.
  for (const auto& [label, trail] : {std::pair{"Two", ""}, {"Three", "f"}}) {
    game.tap({260, 110});
    game.tapText(label);
    EXPECT_EQ(game.trail(), trail);
  }
  game.run("ComboBox.getValue(c,picked);ComboBox.remove(c);");
  EXPECT_EQ(game.var("picked"), "3");
  EXPECT_THAT(game.texts(), testing::IsEmpty());
}

TEST(ComboBox, TakesItsPicturesOneByOne) {
  // The empty places keep the plain parts. Beside the red picture the third one is found 50 pixels
  // in, but beside the plain box 160 pixels in, where the test above taps to open its list.
  PictureGame game("ComboBox.add(-,a,0,0,red,,green);ComboBox.add(-,b,0,100,,,blue,pack);");
  EXPECT_EQ(game.pixel(30, 10), kRed);
  EXPECT_EQ(game.pixel(50, 10), kGreen);
  EXPECT_EQ(game.pixel(160, 110), kBlue);
}

}  // namespace
}  // namespace varnel
