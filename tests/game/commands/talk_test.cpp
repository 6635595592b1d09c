/*
 * Checks the speech box and the choice menu: when a tap closes them, where they stand, what a
 * missing face looks like and how the script goes on afterwards. The tests put kCountResumes
 * behind the command to see how often the script was resumed. Boxes and faces are looked up by
 * name in the script's image list and measured there.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/display/v_bitmap.h"
#include "support/story_game.h"

namespace varnel {
namespace {

using testing::ElementsAre;

// The first resume sets "resumed" to 1 and stops at Wait.ctrl(); a second would go past it and set
// 2. A value of 1 therefore means exactly one resume.
const std::string kCountResumes = "Var.set(resumed,1);Wait.ctrl();Var.set(resumed,2);";

// The picture must be in the list, since the result of find() is dereferenced at once.
const VBitmap& picture(TestGame& game, std::string_view name) { return *game.script().scriptArray.imgList.find(name); }

TEST(Speech, ClosesOnTheFirstTapAfterItsTextIsComplete) {
  // delayMs is the time for one character: 50 unless an argument sets it, halved in whole
  // milliseconds when the speed is fast, and at least 1. So a fast 35 gives 17, and a fast -4
  // gives 1.
  const struct {
    std::string speed, delayArgument;
    int delayMs;
  } cases[]{{"average", "", 50}, {"fast", "", 25}, {"average", ",35", 35}, {"fast", ",35", 17}, {"fast", ",-4", 1}};
  for (const auto& [speed, delayArgument, delayMs] : cases) {
    StoryGame game("");
    // The raw string hands \n to the script as a backslash and an n, and the box turns it into the
    // line break that the expected text holds.
    game.script().runNested("talk", fmt::format(R"(Var.set(SPEED_FLAG,{});HalvekTalk.set(2,0,一\n二{});{})", speed,
                                                delayArgument, kCountResumes));
    // The text has three characters, counting the break. A tap at 3.5 delays leaves the box open
    // and one at 4.5 closes it; the halves keep both taps clear of the instant at which a
    // character is due.
    game.host().runFor(3.5 * delayMs);
    game.tap({5, 5});
    EXPECT_THAT(game.texts(), ElementsAre("乙", "一\n二"));
    game.host().runFor(delayMs);
    game.tap({5, 5});
    EXPECT_THAT(game.texts(), ElementsAre());
    // The box is gone, so this tap must not resume the script a second time.
    game.tap({5, 5});
    EXPECT_EQ(game.var("resumed"), "1");
  }
}

TEST(Speech, PointsAtTheSpeakerAndKeepsOutOfTheWay) {
  // poseAndNode holds the last three arguments of HalvekRCharacter.add. The speakers in column 17
  // have the box at x 200 and the one in column 18 has it at x 10; row 12 puts it at y 300 and row
  // 13 at y 30.
  const struct {
    std::string poseAndNode;
    VCoordinate box, sign;
  } cases[]{
      {"3,17,12", {200, 300}, {417, 219}},
      {"1,18,12", {10, 300}, {403, 219}},
      {"10,17,13", {200, 30}, {417, 243}},
  };
  for (const auto& [poseAndNode, box, sign] : cases) {
    StoryGame game(fieldScene("HalvekRCharacter.add(1,1," + poseAndNode + ");") + "HalvekTalk.set(1,0,喂);");
    EXPECT_EQ(picture(game, "HalvekTalk").xy(), box) << poseAndNode;
    EXPECT_EQ(picture(game, "talkSign").xy(), sign) << poseAndNode;
  }
}

TEST(Speech, AFaceThatIsNotLoadedIsBlackWithinItsFrameAndReportedOnceForItsOfficer) {
  // The officer asks for face 1, but the pack of faces holds only picture 0.
  StoryGame game("HalvekTalk.set(1,0,喂);", {{{"initialization/chara.wdr", "<a><peo1><Face>1</Face></peo1></a>"}}});
  EXPECT_EQ(picture(game, "face").width(), 120);
  EXPECT_EQ(picture(game, "face").height(), 120);
  EXPECT_EQ(game.pixel(290, 390), 0x000000);
  // The frame is 120 pixels wide from x 230, and the name begins at x 360.
  EXPECT_NE(game.pixel(355, 390), 0x000000);
  game.run("HalvekTalk.set(1,0,喂);");
  EXPECT_THAT(game.takeErrors(), ElementsAre(testing::EndsWith("HalvekTalk.set(1,0,喂): officer peo1's face Face=1 is "
                                                               "not in images/face.vimg, whose pictures are 0 to 0")));
}

TEST(Speech, ABoxThatIsReplacedResumesNothing) {
  StoryGame game("HalvekTalk.set(1,0,旧);HalvekTalk.set(2,0,新);" + kCountResumes);
  game.frames(30);
  // The script is waiting on the first box; this moves it on without a tap, so that the second box
  // replaces one that is still open.
  game.script().analysis();
  // The new text is not complete yet, so this tap does not close the box, and the check below
  // still finds it.
  game.tap({5, 5});
  game.frames(30);
  EXPECT_THAT(game.texts(), ElementsAre("乙", "新"));
  game.tap({5, 5});
  EXPECT_EQ(game.var("resumed"), "1");
}

TEST(Choice, OnlyATapOnARowChooses) {
  // The menu is 135 x 88 and stands at (332, 196).
  const std::pair<Point, std::string> cases[]{{{342, 206}, "0"},    {{447, 239}, "0"},    {{400, 240}, "1"},
                                              {{400, 264}, "1"},    {{400, 265}, "null"}, {{448, 220}, "null"},
                                              {{341, 220}, "null"}, {{400, 205}, "null"}, {{20, 20}, "null"}};
  // The rows begin 10 pixels inside the menu, at x 342 and y 206. Taps at x 342 and 447 count
  // while 341 and 448 miss; row 0 reaches down to y 239, row 1 from 240 to 264.
  for (const auto& [tap, choice] : cases) {
    SCOPED_TRACE(fmt::format("{},{}", tap.x, tap.y));
    StoryGame game("HalvekTalk.select(战,和);" + kCountResumes);
    game.tap(tap);
    EXPECT_EQ(game.var("select"), choice);
    EXPECT_EQ(game.var("param_select"), choice);
    // A tap beside the rows leaves the menu open and the script waiting.
    EXPECT_EQ(game.var("resumed"), choice == "null" ? "null" : "1");
    EXPECT_EQ(game.script().scriptLayer->children().empty(), choice != "null");
  }
}

}  // namespace
}  // namespace varnel
