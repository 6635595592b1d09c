/*
 * Runs short scripts that draw, fill and empty layers, and checks the outcome by pixels, by the
 * lists of named things, by the trail and by the error lines. A game runs its statements during
 * construction, up to the first one that waits; a test then goes on with resume, run, ticks or
 * frames. Because a wait often stands before a last Call.log, a trail that stays short also proves
 * that nothing resumed the script unasked. The later tests feed the display commands unknown
 * names, crowded layers and extreme numbers.
 */
#include "script/trail_game.h"

namespace varnel {
namespace {

TEST(Layer, DrawsShapesAtItsOwnPlace) {
  struct Case {
    std::string drawing;
    int x, y;
    Rgb colour;
  };
  for (const auto& [drawing, x, y, colour] : {
           // Alpha 0.2 over black leaves 255 x 0.2 = 51, or 0x33, of red. A line lies half on each
           // side of its edge: width 6 at x = 10 covers 7 to 13, which takes in 12 but not 30. In
           // the case that expects green, the line style of drawRectLine still holds for the
           // gradient after it, whose edge at x = 20 is green from 17 to 23, so 21 is not blue. A
           // colour written with # leaves the pixel black, and INIT takes the GRAY filter off
           // again.
           Case{"drawRect(a,10,10,40,40,0xFF0000,1)", 30, 30, kRed},
           Case{"drawRect(a,10,10,40,40,0xFF0000,1)", 5, 30, kBlack},
           Case{"drawRect(a,10,10,40,40,0xFF0000,0.2)", 30, 30, 0x330000},
           Case{"drawRect(a,10,10,40,40,#FF0000,1)", 30, 30, kBlack},
           Case{"drawRectLine(a,10,10,40,40,255,6)", 12, 30, kBlue},
           Case{"drawRectLine(a,10,10,40,40,255,6)", 30, 30, kBlack},
           Case{"drawRoundRect(a,10,10,40,40,30,30,255,1)", 30, 30, kBlue},
           Case{"drawRoundRect(a,10,10,40,40,30,30,255,1)", 11, 11, kBlack},
           Case{"drawRoundRect(a,10,10,40,40,0,0,255,1)", 11, 11, kBlue},
           Case{"drawRoundRectLine(a,10,10,40,40,9,9,255,4)", 30, 30, kBlack},
           Case{"drawRoundRectLine(a,10,10,40,40,9,9,255,4)", 30, 10, kBlue},
           Case{"drawTriangle(a,0,0,90,0,0,90,255,1)", 30, 30, kBlue},
           Case{"drawTriangleLine(a,0,0,90,0,0,90,255,1)", 30, 30, kBlack},
           Case{"drawRectGradient(a,0,100,50,50,0xFF0000,255)", 30, 110, kBlue},
           Case{"drawRectLine(a,0,0,9,9,0xFF00,6);Layer.drawRectGradient(a,20,20,50,50,255,255)", 21, 40, kGreen},
           Case{"drawRect(a,0,0,50,50,0xFF0000,1);Layer.setFilter(a,GRAY);Layer.setFilter(a,INIT)", 9, 9, kRed},
       }) {
    // The nested layers add up to 60 + 40 = 100 and 150 + 50 = 200, so x and y of a case are
    // places within layer a. "Layer." is put before the drawing once, so a case with several
    // statements writes it out from the second one on.
    PictureGame game("Layer.add(-,outer,60,150);Layer.add(outer,a,40,50);Layer." + drawing + ";");
    EXPECT_EQ(game.pixel(100 + x, 200 + y), colour) << drawing;
  }
}

TEST(Layer, AnUnknownFilterChangesNothing) {
  PictureGame game("Layer.drawRect(-,0,0,50,50,0xFF0000,1);Layer.setFilter(-,GRAY);Layer.setFilter(-,gray);");
  // Filter names are case-sensitive: gray is unknown and must leave GRAY in force. Pure red then
  // shows as a grey of 78 or 79, depending on rounding.
  EXPECT_THAT(game.pixel(9, 9), testing::AnyOf(0x4E4E4EU, 0x4F4F4FU));
}

TEST(Layer, ClearingOrRemovingReleasesTheNamesInside) {
  for (const std::string operation : {"clear", "remove"}) {
    // Layer b and the things in it hang two levels below a, so the names must be released through
    // the whole tree. The spaces around a do not keep clear and remove from finding it. The last
    // Img.add goes to b, which still has its name but is no longer shown.
    PictureGame game(
        "Layer.add(-,a,0,0);Layer.add(a,b,0,0);Img.add(b,i,red,0,0);Text.label(b,t,x,0,0,9,#ffffff);"
        "Button.add(a,n,,0,0,red,,);Radio.add(a,r,0,[v,0,0]);ComboBox.add(a,c,0,0);"
        "Animation.add(a,m,red,1,1,1,0,0);Layer." +
        operation + "( a );Img.add(b,unseen,red,0,0);");
    const VScriptArray& entered = game.entered();
    EXPECT_FALSE(entered.imgList.find("i") || entered.textList.find("t") || entered.btnList.find("n") ||
                 entered.radioList.find("r"));
    // Layers, combo boxes and animations inside keep their names, unlike pictures, texts, buttons
    // and radios. Only remove also drops the name of a itself.
    EXPECT_TRUE(entered.layerList.find("b") && entered.comboBoxList.find("c") && entered.animationList.find("m"));
    EXPECT_EQ(entered.layerList.find("a") != nullptr, operation == "clear");
    // The picture "unseen" would make this pixel red if b were still on the screen.
    EXPECT_EQ(game.pixel(5, 5), kBlack);

    // The names that are left must still be usable, though what they stand for has been taken off
    // the screen.
    game.run("ComboBox.addList(c,x,y);ComboBox.remove(c);Animation.action(m,0);Animation.remove(m);Layer.remove(b);");
  }
}

TEST(Layer, FadesResumeTheScriptWhenTheyEnd) {
  // The first pair fixes the element type, so the others can be plain brace lists. A time of 0.1
  // is 100 ms, or ten ticks of 10 ms: after 3 ticks the fade still holds the script, after 13 it
  // has ended at exactly the given alpha.
  for (const auto& [fade, alpha] : {std::pair{"fadeIn,0.1", 1.0}, {"fadeOut,0.1", 0.0}, {"fadeTo,0.1,0.25", 0.25}}) {
    TrailGame game("Layer.add(-,a,0,0);Layer.transition(a," + std::string(fade) + ");Call.log(a);");
    game.ticks(3);
    EXPECT_EQ(game.trail(), "") << fade;
    game.ticks(10);
    EXPECT_EQ(game.trail(), "a") << fade;
    EXPECT_EQ(game.script().scriptArray.layerList.find("a")->alpha, alpha);
  }
}

TEST(Layer, FlyScrollsThroughAStripUntilTheLayerIsCleared) {
  PictureGame game("Layer.add(-,a,100,0);Img.add(a,i,red,0,0);Wait.ctrl();Layer.transition(a,fly,200,10);Call.log(a);");
  // Taken while the script waits, so that the position can still be read after the name has been
  // cleared or removed.
  const auto layer = game.entered().layerList.find("a");
  game.resume();
  // Unlike a fade, fly does not hold the script: the log runs in the same resume.
  EXPECT_EQ(game.trail(), "a");
  game.frames(2);
  // Left of the layer's first place, x = 100, nothing may show, while the strip from there on
  // still shows red although the layer itself has moved.
  EXPECT_EQ(game.pixel(90, 10), kBlack);
  EXPECT_EQ(game.pixel(110, 10), kRed);
  game.frames(2);
  EXPECT_NEAR(layer->x, 300, 1);

  // Clearing must also stop the movement, or x would change during the next frames.
  game.run("Layer.clear(a);");
  game.frames(2);
  EXPECT_NEAR(layer->x, 300, 1);
  game.run("Layer.remove(a);");
  // The black background is drawn on the script layer itself and is no child, so a child still
  // here would be something the flight had left behind.
  EXPECT_THAT(game.script().scriptLayer->children(), testing::IsEmpty());
}

// The faults are unknown names, absent arguments, times of zero or less, and 1e999, which is too
// large for a double. The name in setFilter( -,GRAY) starts with a space and so is not "-".
TEST(Display, WhatCannotBeDoneIsReportedAndTheScriptGoesOn) {
  for (const std::string statement : {"Layer.add(x,a,0,0)",
                                      "Layer.setFilter( -,GRAY)",
                                      "Layer.drawRect(x,0,0,1,1,0,1)",
                                      "Layer.transition(x,fadeIn,1)",
                                      "Layer.transition(x,fly,1,1)",
                                      "Layer.transition(-,fadeIn,0)",
                                      "Layer.transition(-,fadeOut,-1)",
                                      "Layer.transition(-,fadeTo,0.1)",
                                      "Layer.transition(-,fadeTo,1,1e999)",
                                      "Img.add(x,a,red,0,0)",
                                      "Img.changeData(x,red)",
                                      "Img.transition(x,fadeIn,1)",
                                      "Img.transition(i,fadeIn)",
                                      "Img.moveTo(x,1,1,1)",
                                      "Img.moveTo(i,9,9,-1)",
                                      "Img.moveTo(i,9,9)",
                                      "Animation.add(x,a,red,1,1,1,0,0)",
                                      "Animation.add(-,a,x,1,1,1,0,0)",
                                      "Text.label(x,a,b,0,0,9,0)",
                                      "Text.labelChange(x,a,9,0)",
                                      "Text.wind(x,a,b,0,0,99,9,1)",
                                      "Text.windChange(x,a)",
                                      "Text.windOver(x)",
                                      "Button.add(x,a,,0,0,red,,)",
                                      "Button.mouseup(x,f)",
                                      "Button.setFilter(x,GRAY)",
                                      "Radio.add(x,a,0,[a,0,0])",
                                      "Radio.valuechange(x,f)",
                                      "ComboBox.add(x,a,0,0)",
                                      "ComboBox.valuechange(x,f)"}) {
    // The log behind the statement shows that the script went on. The second one, behind
    // Wait.ctrl, would appear if a refused fade, move or typing still resumed the script later.
    PictureGame game("Img.add(-,i,red,0,0);" + statement + ";Call.log(a);Wait.ctrl();Call.log(b);");
    game.frames(5);
    EXPECT_EQ(game.trail(), "a") << statement;
    EXPECT_THAT(game.takeErrors(), oneErrorWith("script/MainSLG.vf", statement));
  }
}

TEST(Display, AnAddToACrowdedLayerHaltsForGood) {
  for (const std::string statement :
       {"Layer.add(a,x,0,0)", "Img.add(a,x,red,0,0)", "Animation.add(a,x,red,1,1,1,0,0)", "Text.label(a,x,b,0,0,9,0)",
        "Text.wind(a,x,b,0,0,99,9,1)", "Button.add(a,x,,0,0,red,,)"}) {
    PictureGame game("Layer.add(-,a,0,0);Wait.ctrl();" + statement + ";Call.log(a);");
    const auto layer = game.entered().layerList.find("a");
    // The layer is filled directly, so that the one statement under test is the first that the
    // script adds to it. The error names the limit of 20,000, and the log behind the statement is
    // not reached.
    for (int thing = 0; thing < 20'000; ++thing) layer->add<VSprite>();
    game.resume();
    game.frames(5);
    EXPECT_EQ(game.trail(), "") << statement;
    EXPECT_THAT(game.takeErrors(), oneErrorWith(statement, "20,000", "halted"));
  }
}

TEST(Display, SomeCommandsDoNotMindAnUnknownName) {
  TrailGame game(
      "Layer.remove(x);Layer.clear(x);Img.remove(x);Animation.action(x,1);Animation.remove(x);"
      "Text.remove(x);Text.link(x,http,a);Button.remove(x);Radio.setValue(x,1);Radio.getValue(x,t);"
      "Radio.remove(x);ComboBox.addList(x,a,b);ComboBox.setValue(x,1);ComboBox.getValue(x,t);"
      "ComboBox.remove(x);Call.log(a);");
  // One command that held or halted the script would leave the trail empty.
  EXPECT_EQ(game.trail(), "a");
}

TEST(Display, AnyNumberIsSurvived) {
  // Both ends of a 32-bit int, a value far beyond it, two that overflow a double, a word that is
  // no number, and one so small that a double holds it only with reduced precision.
  for (const char* number : {"2147483647", "-2147483648", "1e300", "1e999", "-1e999", "x", "1e-320"}) {
    PictureGame game(std::string("Var.set(n,") + number + ");Layer.add(-,a,@n,@n);Layer.add(-,b,0,0);");
    for (const char* statement :
         {"Layer.drawRoundRect(b,@n,@n,@n,@n,@n,@n,@n,@n)", "Layer.drawTriangle(a,0,0,@n,0,0,@n,@n,@n)",
          "Layer.drawRectGradient(b,0,0,@n,@n,@n,@n)", "Img.add(b,i,red,@n,@n,@n,@n,@n)", "Img.moveTo(i,@n,@n,@n)",
          "Img.transition(i,fadeTo,@n,@n)", "Animation.add(b,m,red,@n,@n,@n,@n,@n)", "Animation.action(m,@n)",
          "Text.label(b,t,x,@n,@n,@n,@n)", "Text.wind(b,t,x,0,0,@n,@n,@n)", "Button.add(b,n,x,@n,@n,red,,)",
          "Radio.add(b,r,@n,[@n,@n,@n])", "ComboBox.add(b,c,@n,@n)", "Layer.setFilter(b,SUN)",
          "Layer.transition(b,fly,@n,@n)", "Wait.time(@n)"}) {
      // Each statement gets a run of its own, since some of them wait and would hold up the
      // statements behind them in one chain.
      game.run(statement);
    }
    game.frames(3);
    game.tap({10, 10});
    game.pixel(0, 0);
    // Error lines are allowed here and dropped; what counts is that the game still works.
    game.takeErrors();
    // Clearing "-" takes away the background and whatever the numbers have drawn, so red at (5, 5)
    // can only come from the new picture.
    game.run("Layer.clear(-);Img.add(-,i,red,0,0);");
    EXPECT_EQ(game.pixel(5, 5), kRed) << number;
  }
}

}  // namespace
}  // namespace varnel
