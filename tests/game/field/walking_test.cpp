/*
 * Drives route finding and walkers on the field map through short scripts, then compares nodes,
 * pixels and frames exactly. The walker tests build a FieldGame from a scene, let ticks or frames
 * pass and look at the walker. Nodes lie 24 pixels apart, so node (10,10) is pixel (240,240), and
 * a walking tick moves 4 pixels on both axes. Since moves are diagonal, x + y keeps its parity,
 * and a node of the other parity cannot be reached.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/field/field_game.h"
#include "platform/io/big_endian.h"
#include "platform/io/zlib_stream.h"

namespace varnel {
namespace {

using testing::ElementsAre;

// Cells that are empty, missing or not a number count as free here, while "7" is a wall. A route
// leaves out its start.
TEST(FieldRoutes, GoDiagonallyOverFreeNodes) {
  VHalvekStarR finder({{"0", "0", "0", "0", "0"}, {"0", "7", "0", "x"}, {""}, {"0", "0", "0", "0", "0"}});
  EXPECT_EQ(finder.path({0, 2}, {2, 0}), (VStarQuery::Route{{1, 3}, {2, 2}, {3, 1}, {2, 0}}));
  EXPECT_EQ(finder.path({1, 1}, {5, 1}), (VStarQuery::Route{{2, 2}, {3, 1}})) << "from a wall, to beyond the edge";
  // No route: the start itself, a wall, a node of the other parity, a corner whose one diagonal
  // neighbour is the wall (1,1), and a negative column.
  for (const VCoordinate goal : {VCoordinate{2, 2}, {1, 1}, {3, 2}, {0, 0}, {-1, 1}})
    EXPECT_THAT(finder.path({2, 2}, goal), ElementsAre()) << goal.x << ',' << goal.y;
}

/// Two pixels to a frame: the left one tells the sheet and the frame, and the right one is clear.
std::string numberedSheet(Rgb sheet) {
  std::string bytes;
  appendU32(bytes, 2);
  appendU32(bytes, 20);
  for (Rgb frame = 0; frame < 20; ++frame) {
    appendU32(bytes, opaque(sheet + frame));
    appendU32(bytes, 0);
  }
  return deflated(bytes);
}

TEST(Walker, ShowsEachPoseFromItsSheet) {
  FieldGame game(fieldScene(kHero + "HalvekRCharacter.add(0,2,6,4,4);"),
                 {{{"images/r0.vimg", numberedSheet(0xA00)}, {"images/r1.vimg", numberedSheet(0xB00)}}});
  const auto shown = [&](int index) {
    const BitmapData& frame = *game.walker(index).bitmapData;
    // Flipping a frame brings its clear pixel to the left, so the coloured one is then read at x =
    // 1.
    const bool mirrored = frame.pixel(0, 0) == 0;
    return fmt::format("{:X}{}", frame.pixel(mirrored, 0) & 0xFFF, mirrored ? " mirrored" : "");
  };
  for (const char* frame : {"B01", "B02", "B01"}) {
    EXPECT_EQ(shown(2), frame) << "one that starts in a walking pose marches";
    game.ticks(1);
  }
  // The rows share one game, so their order matters: pose 4 given a second time moves on from A01
  // to A02. Between orders three ticks pass without changing the frame, unlike the marching walker
  // above. B13 is hexadecimal for frame 19, the last of the twenty.
  for (const auto& [pose, frame] : {std::pair(1, "B00 mirrored"),
                                    {4, "A01"},
                                    {4, "A02"},
                                    {76, "A00"},
                                    {8, "A03"},
                                    {74, "B13"},
                                    {75, "A13 mirrored"},
                                    {-1, "A00"}}) {
    game.run(fmt::format("HalvekRCharacter.changeAction(1,{})", pose));
    game.ticks(3);
    EXPECT_EQ(shown(1), frame) << pose;
  }
}

// The action turns to DOWN, but the bitmap stays the one that the last changeAction chose.
TEST(Walker, KeepsAHeldPoseWhenItArrivesWhereItStands) {
  for (const auto& [poses, frame] : {std::pair(1, 0xA01), {2, 0xA02}}) {
    FieldGame game(fieldScene(kHero), {{{"images/r0.vimg", numberedSheet(0xA00)}}});
    for (int pose = 0; pose < poses; ++pose) game.run("HalvekRCharacter.changeAction(1,4)");
    game.run("HalvekRCharacter.moveTo(1,1,10,10)");
    game.ticks(3);
    EXPECT_EQ(game.walker(1).action(), VHalvekCharacterR::DOWN);
    EXPECT_EQ(game.walker(1).bitmapData->pixel(0, 0) & 0xFFF, frame) << poses;
  }
}

// Left or up needs a strict difference on both axes. For (8,10), seen from (10,10), y is equal, so
// the walker steps by (4,4) although the node lies to its left.
TEST(Walker, StepsRightAndDownUnlessItsTargetLiesLeftOrAboveOnBothAxes) {
  using enum VHalvekCharacterR::Pose;
  const struct {
    VCoordinate node, step;
    int row;
  } cases[]{
      {{9, 9}, {-4, -4}, MOVE_LEFT},  {{9, 11}, {-4, 4}, MOVE_DOWN},  {{11, 9}, {4, -4}, MOVE_UP},
      {{11, 11}, {4, 4}, MOVE_RIGHT}, {{8, 10}, {4, 4}, MOVE_RIGHT},  {{10, 8}, {4, 4}, MOVE_RIGHT},
      {{12, 10}, {4, 4}, MOVE_RIGHT}, {{10, 12}, {4, 4}, MOVE_RIGHT},
  };
  for (const auto& [node, step, row] : cases) {
    FieldGame game(fieldScene(kHero));
    game.walker(1).path.emplace({node});
    game.ticks(1);
    EXPECT_EQ(game.walker(1).xy(), (VCoordinate{240, 240} + step)) << node.toString();
    EXPECT_EQ(game.walker(1).action(), row) << node.toString();
  }
}

TEST(Walker, WithoutASheetIsReportedOnceForItsOfficerAndStillWalks) {
  struct Case {
    GameFiles files;
    std::string error;
  };
  for (const auto& [files, error] : {
           Case{{{"images/r1.vimg", deflated("")}},
                "HalvekRCharacter.add(1,1,3,10,10): officer peo1's walker sheet R=0 is not in images/r1.vimg, which "
                "holds no picture"},
           {{{"initialization/chara.wdr", "<data><peo1><R>40</R></peo1></data>"}},
            "HalvekRCharacter.add(1,1,3,10,10): officer peo1's walker sheet R=40 is not in images/r0.vimg, whose "
            "pictures are 0 to 0, nor in images/r1.vimg, whose pictures are 0 to 0"},
       }) {
    // The hero is added twice, yet one error is expected; the move must still finish for done to
    // be set.
    FieldGame game(fieldScene(kHero + kHero) + "HalvekRCharacter.moveTo(1,1,12,12);" + kDone, {files});
    EXPECT_TRUE(game.runUntil("done", "1"));
    EXPECT_THAT(game.takeErrors(), ElementsAre(testing::EndsWith(error)));
  }
}

TEST(Walker, TakesSixTicksToANodeAndArrivesOnTheSeventh) {
  for (const auto& [speed, framesPerTick] : {std::pair("average", 4), {"fast", 2}}) {
    FieldGame game(fmt::format("Var.set(SPEED_FLAG,{});", speed) + fieldScene(kHero) +
                   "HalvekRCharacter.moveTo(0,1,0,1);" + kDone);
    // This is the first tick of the step. For the average speed, 23 more frames take in ticks two
    // to six, 6 * 4 = 24 pixels from the start; the 24th frame brings the seventh tick, which
    // stops the walker and resumes the script.
    ASSERT_TRUE(game.runUntil([&] { return game.walker(1).xy() == VCoordinate{236, 244}; }));
    game.frames(6 * framesPerTick - 1);
    EXPECT_EQ(game.walker(1).xy(), (VCoordinate{216, 264}));
    EXPECT_EQ(game.walker(1).action(), VHalvekCharacterR::MOVE_DOWN);
    EXPECT_FALSE(game.done());
    game.frames(1);
    EXPECT_EQ(game.walker(1).action(), VHalvekCharacterR::DOWN);
    EXPECT_TRUE(game.done());
  }
}

// Moves by direction stop at the edge: from (2,10) two of five steps fit. A negative count walks
// backwards, and the largest int must not overflow. Direction 4, walker 9 and the odd node (5,4)
// leave the walker in place. A goal in column 99 ends at (32,4), as (33,4) has the wrong parity.
TEST(ScriptedMove, EndsInsideTheGridAndAlwaysResumes) {
  const struct {
    std::string from, move;
    VCoordinate end;
  } cases[]{
      {"2,10", "0,1,0,5", {0, 12}}, {"10,2", "0,1,2,5", {12, 0}},        {"31,4", "0,1,3,5", {33, 6}},
      {"4,2", "0,1,3,-5", {2, 0}},  {"4,4", "0,1,1,2147483647", {0, 0}}, {"4,4", "0,1,4,1", {4, 4}},
      {"4,4", "1,1,5,4", {4, 4}},   {"4,4", "1,1,4,4", {4, 4}},          {"30,4", "1,1,99,4", {32, 4}},
      {"4,4", "1,9,6,6", {4, 4}},   {"-3,99", "1,1,6,6", {-3, 99}},
  };
  for (const auto& [from, move, end] : cases) {
    FieldGame game(fieldScene("HalvekRCharacter.add(1,1,0," + from + ");") + "HalvekRCharacter.moveTo(" + move + ");" +
                   kDone);
    EXPECT_TRUE(game.runUntil("done", "1")) << move;
    EXPECT_EQ(game.nodeOf(1), end) << move;
    if (from == "-3,99") {
      EXPECT_THAT(game.takeErrors(), ElementsAre(testing::HasSubstr("lies outside the map")));
    }
  }
}

TEST(ScriptedMove, ARunOfThemStartsTogetherAndWaitsForTheLast) {
  FieldGame game(fieldScene(kHero + "HalvekRCharacter.add(0,2,0,4,4);") +
                 "HalvekRCharacter.moveTo(0,1,3,5);\nHalvekRCharacter.moveTo(0,2,3,1);" + kDone);
  ASSERT_TRUE(game.runUntil("done", "1"));
  // The script waits for the last order, walker 2's single step, which ends on the seventh tick.
  // Walker 1 has by then gone 7 * 4 = 28 pixels of its longer way, so both set off on the same
  // tick.
  EXPECT_EQ(game.walker(1).xy(), (VCoordinate{268, 268}));
}

// The order to the absent walker 9 comes last in its run, so the script reaches Wait.ctrl while
// walker 1 is still walking. Three ticks leave it halfway between two nodes when analysis()
// resumes the script with the new goal.
TEST(ScriptedMove, AWalkerBetweenNodesGoesOnFromTheOneAhead) {
  for (int direction = 0; direction < 4; ++direction) {
    FieldGame game(fieldScene(kHero) + fmt::format("HalvekRCharacter.moveTo(0,1,{},3);", direction) +
                   "HalvekRCharacter.moveTo(1,9,0,0);Wait.ctrl();HalvekRCharacter.moveTo(1,1,6,8);" + kDone);
    game.ticks(3);
    game.script().analysis();
    EXPECT_TRUE(game.runUntil("done", "1")) << direction;
    EXPECT_EQ(game.nodeOf(1), (VCoordinate{6, 8}));
  }
}

TEST(Walker, TurnsTowardAnother) {
  FieldGame game(fieldScene(kHero));
  // With an equal row or column the result differs from walking: (8,10) gives pose 0. The second
  // changeDirection names a removed walker and must leave the pose alone.
  for (const auto& [node, pose] : {std::pair("8,8", 1), {"10,8", 2}, {"8,10", 0}, {"12,10", 3}}) {
    game.run(fmt::format("HalvekRCharacter.add(0,2,0,{});HalvekRCharacter.changeDirection(1,2);", node) +
             "HalvekRCharacter.remove(2);HalvekRCharacter.changeDirection(1,2)");
    EXPECT_EQ(game.walker(1).action(), pose) << node;
  }
}

TEST(Wanderer, SetsOffOnlyWhileThePlayerHasAHeroAndTheDrawIsLow) {
  const struct {
    std::string scene;
    double draw;
    bool wanders;
  } cases[]{
      {fieldScene(kHero + "HalvekRCharacter.add(0,2,0,2,2,1);"), 0.2, true},
      {fieldScene(kHero + "HalvekRCharacter.add(0,2,0,2,2,1);"), 0.21, false},
      {fieldScene(kHero + "HalvekRCharacter.add(0,2,0,2,2,2);"), 0.2, false},
      {fieldScene(kHero + "HalvekRCharacter.add(1,2,0,2,2,1);"), 0.2, false},
      {fieldScene("HalvekRCharacter.add(0,2,0,2,2,1);"), 0.2, false},
      {fieldScene(kHero + "HalvekRCharacter.add(0,2,0,2,2,1);") + "HalvekRunMode.set(1);", 0.2, false},
  };
  for (const auto& [scene, draw, wanders] : cases) {
    FieldGame game(scene);
    // Pinning the draw also makes the goal (6,4) repeatable. The draw counts on the 50th tick, and
    // 0.2 is still low enough.
    game.host().fixRandom(draw);
    game.ticks(49);
    EXPECT_FALSE(game.walker(2).path);
    game.ticks(1);
    EXPECT_EQ(game.arrivalOf(2), (wanders ? VCoordinate{6, 4} : VCoordinate{2, 2})) << scene;
  }
}

}  // namespace
}  // namespace varnel
