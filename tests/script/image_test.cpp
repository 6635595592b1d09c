/*
 * Checks what the Img, Animation and Button statements put on the stage and which errors they
 * report. A PictureGame runs a script against pictures and a pack, and the tests then read pixels,
 * look up entered images or take the error lines. A missing picture is reported but does not halt
 * the script, which the trail shows by going on. Moves and animations are stepped by ticks or
 * frames, so their expected values hang on those counts.
 */
#include "engine/display/v_bitmap.h"
#include "script/trail_game.h"

namespace varnel {
namespace {

TEST(Img, ShowsALoadedPictureOrAnExportAtTheGivenSize) {
  struct Case {
    std::string statements;
    double width, height;
    Rgb colour;
    std::string reported = "";
  };
  // red measures 40 by 20. A width of 80 alone keeps the height of 20, while an empty width ahead
  // of 50 counts as 0 and shows nothing. Opacity 0.2 over black leaves a fifth of red: 255 * 0.2
  // is 51, or 0x33.
  for (const auto& [statements, width, height, colour, reported] : {
           Case{"Img.add(-,i,red,10,10)", 40, 20, kRed},
           Case{"Img.add(-,i,red,10,10,80)", 80, 20, kRed},
           Case{"Img.add(-,i,red,10,10,,50)", 0, 50, kBlack},
           Case{"Img.add(-,i,red,10,10,8,9,0.2)", 8, 9, 0x330000},
           Case{"Img.add(-,i,blue,10,10,8,9,1,pack)", 8, 9, kBlue},
           Case{"Img.add(-,i,red,10,10,8,9,1,pack)", 0, 0, kBlack, "the pack pack has no picture red"},
           Case{"Img.add(-,i,cut,10,10,8,9,1,pack)", 0, 0, kBlack,
                "the pack pack holds cut, but the picture is damaged"},
           Case{"Img.add(-,i,blue,10,10)", 0, 0, kBlack, "no picture blue is loaded"},
           Case{"Img.add(-,i,red,10,10,80,20);Img.changeData(i,green)", 40, 20, kGreen},
           Case{"Img.add(-,i,red,10,10);Img.changeData(i,blue,60,15,pack)", 60, 15, kBlue},
           Case{"Img.add(-,i,red,10,10);Img.changeData(i,missing)", 0, 0, kBlack, "no picture missing is loaded"},
           Case{"Img.add(-,i,red,10,10);Load.img(red,green.png)", 40, 20, kRed},
           Case{"Img.add(-,j,red,0,0);Img.remove(j);Img.add(-,i,red,10,10)", 40, 20, kRed},
       }) {
    // changeData without a size goes back to the new picture's own 40 by 20, even after a width of
    // 80. Loading another file under the name red leaves an image already shown as it is.
    SCOPED_TRACE(statements);
    PictureGame game(statements);
    const auto image = game.entered().imgList.find("i");
    EXPECT_DOUBLE_EQ(image->width(), width);
    EXPECT_DOUBLE_EQ(image->height(), height);
    // The images stand at 10,10, so 12,12 lies inside even the one of 8 by 9, and 8,12 lies to its
    // left.
    EXPECT_EQ(game.pixel(12, 12), colour);
    EXPECT_EQ(game.pixel(8, 12), kBlack);
    if (!reported.empty()) {
      EXPECT_THAT(game.takeErrors(), oneErrorWith(reported));
    }
  }
}

TEST(Pictures, ThoseNamedButNotThereAreReportedOnceAndTheScriptGoesOn) {
  struct Case {
    std::string statement;
    std::string reason;
  };
  for (const auto& [statement, reason] : {
           Case{"Img.add(-,j,nosuchpic,0,0)", "no picture nosuchpic is loaded"},
           Case{"Img.add(-,j,blue,0,0,9,9,1,nopack)", "no pack nopack is loaded"},
           Case{"Img.changeData(i,red,9,9,pack)", "the pack pack has no picture red"},
           Case{"Button.add(-,b,go,0,0,nosuchpic,,)", "no picture nosuchpic is loaded"},
           Case{"Button.add(-,b,go,0,0,red,grey,grey)", "no picture grey is loaded"},
           Case{"Button.add(-,b,go,0,0,blue,red,,#ffffff,pack)", "the pack pack has no picture red"},
           Case{"Animation.add(-,m,red,1,1,1,0,0,pack)", "the pack pack has no picture red"},
       }) {
    // The statement runs twice, so a report for each run would give two errors where one is
    // expected.
    PictureGame game("Img.add(-,i,red,0,0);function twice();" + statement +
                     ";endfunction;Call.twice();Call.twice();Call.log(a);");
    EXPECT_EQ(game.trail(), "a") << statement;
    EXPECT_THAT(game.takeErrors(), oneErrorWith(statement, reason));
  }
}

// a and b name the same missing picture, and the first use alone is reported. The empty names of c
// and d mean no picture and cause no error.
TEST(Pictures, AMissingNameIsReportedOnceWhereverItIsUsedAndNoNameIsNoFault) {
  PictureGame game(
      "Img.add(-,a,nosuchpic,0,0);Img.add(-,b,nosuchpic,9,0);Img.add(-,c,,0,0);Button.add(-,d,go,0,0,,,);");
  EXPECT_THAT(game.takeErrors(), oneErrorWith("Img.add(-,a,nosuchpic,0,0)", "no picture nosuchpic is loaded"));
}

TEST(Pictures, AnImageThatIsNotEnteredIsCalledSo) {
  PictureGame game("Img.changeData(ghost,red);");
  EXPECT_THAT(game.takeErrors(), oneErrorWith("Img.changeData(ghost,red)", "no such image"));
}

// The name i passes to the green image, which the first remove takes away. The second remove does
// not reach the red one, which stays on the stage.
TEST(Img, ANameUsedAgainLeavesTheEarlierImageShown) {
  PictureGame game("Img.add(-,i,red,0,0);Img.add(-,i,green,0,0);Img.remove(i);Img.remove(i);");
  EXPECT_EQ(game.pixel(5, 5), kRed);
}

TEST(Img, MovesAndFadesResumeTheScriptEvenWhenTheImageIsGone) {
  PictureGame game(
      "Img.add(-,i,red,0,0);Wait.ctrl();Img.moveTo(i,100.9,0,30);Call.log(a);Img.moveTo(i,0,0,0);"
      "Call.log(b);Img.transition(i,fadeOut,0.1);Call.log(c);");
  game.resume();
  game.host().runFor(45);
  EXPECT_EQ(game.trail(), "");
  game.ticks(2);
  EXPECT_EQ(game.trail(), "ab");
  // The fraction of 100.9 is dropped, and the move over no time has resumed the script without
  // taking the image to 0.
  EXPECT_EQ(game.entered().imgList.find("i")->x, 100);

  // The fade is under way when its image goes. Its end must still resume the script, or c would
  // not be logged.
  game.run("Img.remove(i);");
  game.ticks(12);
  EXPECT_EQ(game.trail(), "abc");
}

TEST(Animation, LoopsOneRowOfItsSheet) {
  PictureGame game("Wait.ctrl();Animation.add(-,m,sheet,2,2,3,50,60);");
  // Red and green fill the upper row and blue the lower one, so a single pixel tells which cell is
  // showing. The sheet must be entered before resume(), because the script cuts it then.
  const BitmapPtr sheet = BitmapData::solid(2, 2, kBlue);
  sheet->fillRect({0, 0, 1, 1}, opaque(kRed));
  sheet->fillRect({1, 0, 1, 1}, opaque(kGreen));
  game.entered().bitmapdataList.enter("sheet", sheet);
  game.resume();

  std::vector<Rgb> shown;
  for (int step = 0; step < 3; ++step) {
    game.frames(3);
    shown.push_back(game.pixel(50, 60));
  }
  EXPECT_THAT(shown, testing::ElementsAre(kGreen, kRed, kGreen));

  game.run("Animation.action(m,1);");
  EXPECT_EQ(game.pixel(50, 60), kBlue);
  game.run("Animation.remove(m);Animation.add(-,n,blue,1,3,1,0,0,pack);");
  game.frames(1);
  EXPECT_EQ(game.pixel(50, 60), kBlack);
  // The picture is cut into one row of three, which makes a frame 10 pixels wide: 9 is its last
  // column, and 10 lies outside.
  EXPECT_EQ(game.pixel(9, 29), kBlue);
  EXPECT_EQ(game.pixel(10, 29), kBlack);
}

TEST(Animation, ACutThatTheBudgetHasNoRoomForIsReportedAndThePlayerShowsNothing) {
  PictureGame game("Wait.ctrl();Animation.add(-,m,sheet,1,2,1,50,60);Animation.action(m,0);Call.log(a);");
  game.entered().bitmapdataList.enter("sheet", BitmapData::solid(2, 1, kBlue));
  // Grown after the sheet is entered, since the sheet takes budget too. A frame of 1 by 1 pixel
  // needs four bytes, so the 4 left over cannot hold both frames.
  DecodedBudget::Share rest;
  // Room for one frame of the two.
  ASSERT_TRUE(rest.grow(DecodedBudget::kLimit - DecodedBudget::held() - 4));
  game.resume();
  EXPECT_EQ(game.trail(), "a");
  EXPECT_THAT(game.takeErrors(),
              oneErrorWith("Animation.add(-,m,sheet,1,2,1,50,60)",
                           "its frames would take the pictures and packs that the game holds at once past 640 MiB"));
  // Gives the room back, to show that the failed animation stays empty afterwards too.
  rest = {};
  game.frames(2);
  EXPECT_EQ(game.pixel(50, 60), kBlack);
}

}  // namespace
}  // namespace varnel
