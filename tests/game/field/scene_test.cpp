/*
 * Plays field scenes from script and checks how a block builds its map, how the map file is read
 * or refused, how taps move the hero or call hooks, and when position triggers fire. Hooks made by
 * logging() write to one variable, from which the order of the calls is read back. Nodes lie 24
 * pixels apart, on a grid of 34 columns and 21 rows, and walkers step diagonally, which decides
 * the nodes that each can reach.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "game/field/field_game.h"

namespace varnel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// The hero's node (10,10) lies at pixel (240,240); this point is 20 pixels above it, on the
// walker's picture.
constexpr Point kOnHero{240, 220};
constexpr Point kQuit{779, 418};
// The 1 in HalvekRMap.start(1) asks to keep the map read before, so the tests use this scene after
// a fieldScene() that has read it.
const std::string kDecodedScene =
    "HalvekRMap.start(1);initialization.start;addMap(maps,field);" + kHero + "initialization.end;HalvekRMap.end();";

/// A hook that adds a letter to the variable "log".
std::string logging(const std::string& name, const std::string& letter) {
  // The new letter goes in front of the old value, and an unset variable reads as null: a call
  // that logs a and then one that logs b leave "banull".
  return "function " + name + "();Var.set(log," + letter + "@log);Wait.ctrl();endfunction;";
}

TEST(FieldBlock, TakesItsSectionsInAnyOrderAndSubstitutesOnlyTheInitialization) {
  // HalvekRMap.end( ) with a blank between its parentheses does not end the block, since the
  // sections behind it still count; the later one with blanks around it does. The Var.set(stray,1)
  // statements lie outside the sections or loose inside the function section, and none may run.
  FieldGame game(
      "Var.set(n,2);Var.set(folder,maps);function old();Var.set(old,1);endfunction;HalvekRMap.any();Var.set(stray,1);"
      "loop.start;addCharacter(0,@n,0,2,2);HalvekRCharacter.add(0,5,0,2,2);loop.end;HalvekRMap.end( );"
      "function.start;Var.set(stray,1);function f(a);Var.set(got,@a);endfunction;function.end;"
      "initialization.start;HalvekRCharacter.add(1,@n,0,4,4);addMap(@folder,field);initialization.end;"
      "\n HalvekRMap.end() ;Call.old();Call.f(7);");
  // In the loop @n stays as written and gives walker 0, whom the officer table lacks. In the
  // initialization it becomes 2. The HalvekRCharacter.add in the loop adds no walker 5.
  EXPECT_THAT(game.map().characterList, ElementsAre(testing::Pointee(testing::Field(&VHalvekCharacterR::index, 0)),
                                                    testing::Pointee(testing::Field(&VHalvekCharacterR::index, 2))));
  EXPECT_EQ(game.var("got"), "7");
  // The block has dropped old(), so calling it only brings a report, and the script goes on to
  // Call.f(7).
  EXPECT_EQ(game.var("old"), "null");
  EXPECT_EQ(game.var("stray"), "null");
  EXPECT_TRUE(game.state().storyCtrl);
  EXPECT_THAT(game.takeErrors(),
              ElementsAre(HasSubstr("addCharacter(0,@n,0,2,2): the officer table has no entry peo0"),
                          HasSubstr("Call.old(): it calls old, which is no longer defined: a field map or a battle "
                                    "drops the functions defined before it")));
}

// A scene of thousands of walkers must not hold thousands of copies of their frames.
TEST(FieldBlock, WalkersOfOneSheetShareTheirFrames) {
  FieldGame game(
      "HalvekRMap.start();initialization.start;addMap(maps,field);HalvekRCharacter.add(1,1,0,4,4);"
      "HalvekRCharacter.add(0,1,0,6,6);initialization.end;HalvekRMap.end();");
  const auto& walkers = game.map().characterList;
  ASSERT_EQ(walkers.size(), 2U);
  EXPECT_EQ(walkers[0]->bitmapData, walkers[1]->bitmapData);
}

TEST(FieldBlock, WithoutItsEndIsReported) {
  // The first block closes its loop but not itself, the second has the map's end but leaves its
  // loop open, and the third leaves function and section open. None may reach the kDone behind it.
  for (const std::string block :
       {"loop.start;loop.end;", "loop.start;HalvekRMap.end();", "function.start;function f();"}) {
    FieldGame game("HalvekRMap.start();" + block + kDone);
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("halted"))) << block;
    EXPECT_FALSE(game.done());
  }
}

TEST(FieldMap, AFileThatHoldsLessOrAPictureMoreIsRefusedWithItsSizesAndPaddingIsIgnored) {
  // pixelShare scales the bytes of the picture behind the grid. A full picture takes 800 x 480 x 4
  // = 1536000 bytes, so 0.5 leaves 768000 and 2 gives 3072000.
  struct Case {
    double pixelShare;
    std::string line;  // none: the map is read
  };
  // A surplus counts as padding as long as it is smaller than a whole second picture: 1.99 is
  // read, 2 is refused.
  for (const auto& [pixelShare, line] : {
           Case{0.5,
                "addMap(maps,field): maps/field cannot be loaded: its 800 x 480 picture takes 1536000 bytes, and only "
                "768000 follow its grid; the script is halted"},
           {2,
            "addMap(maps,field): maps/field cannot be loaded: its 800 x 480 picture takes 1536000 bytes, and 3072000 "
            "follow its grid, as pixels of more than 4 bytes would give; the script is halted"},
           {1.99, ""},
           {1.0001, ""},
       }) {
    SCOPED_TRACE(pixelShare);
    FieldGame game(fieldScene(kHero) + kDone, {{{"maps/field", mapFile(800, 480, openGrid(34, 21), pixelShare)}}});
    game.frames(5);
    EXPECT_EQ(game.done(), line.empty());
    if (line.empty()) {
      EXPECT_THAT(game.takeErrors(), ElementsAre());
    } else {
      EXPECT_THAT(game.takeErrors(), ElementsAre(EndsWith(line)));
    }
  }
}

TEST(FieldMap, IsReadAgainUnlessTheSceneAsksToKeepIt) {
  FieldGame game(fieldScene(kHero));
  // The kept map needs no reading, so the script runs through to kDone within this one run(),
  // without a frame in between.
  game.run("Layer.clear(-);" + kDecodedScene + kDone);
  EXPECT_TRUE(game.done());
  EXPECT_EQ(game.pixel(600, 400), 0x408040);

  // This scene does not ask to keep the map, so the file is fetched again and "done" is set only
  // after a frame.
  game.run("Var.set(done,0);" + fieldScene(kHero) + kDone);
  EXPECT_FALSE(game.done());
  game.frames(1);
  EXPECT_TRUE(game.done());
}

TEST(FieldMap, OneThatWasKeptCoversItsFrameRateAndTakesTheSpeedSetAfterItsBlock) {
  FieldGame game(fieldScene(kHero));
  // Compares the 20 x 20 pixels of the top left corner with the plain colour of the map. The
  // running number is split into x and y, so that 45 stands for the pixel (5,2).
  const auto cornerIsPlain = [&] {
    for (int at = 0; at < 20 * 20; ++at) {
      if (game.pixel(at % 20, at / 20) != 0x408040) return false;
    }
    return true;
  };
  game.frames(130);
  EXPECT_THAT(game.texts(), ElementsAre(testing::AnyOf("60", "61")));
  EXPECT_FALSE(cornerIsPlain());

  // The speed changes only after the block has ended, and the move behind it must still be over
  // within 14 frames. On this kept map the corner shows plain ground, where the frame rate stood
  // before.
  game.run("Layer.clear(-);" + kDecodedScene + "Var.set(SPEED_FLAG,fast);HalvekRCharacter.moveTo(0,1,3,1);" + kDone);
  game.frames(14);
  EXPECT_TRUE(game.done());
  EXPECT_TRUE(cornerIsPlain());
}

TEST(FieldMap, AnOlderOneTakesNothingFromTheNewerAsItGoes) {
  FieldGame game(fieldScene("") + fieldScene(kHero, logging("characterclick1", "c")));
  // Taken before the removal, because die() is called on the older map after it has left the
  // layer.
  const auto older = game.script().scriptLayer->children().front();
  game.script().scriptLayer->removeChild(*older);
  dynamic_cast<VHalvekRMap&>(*older).die();
  game.tap(kOnHero);
  // By now the newer scene has put its own hook and map into the shared state. The older map's
  // die() must leave both, or the tap would log nothing.
  EXPECT_EQ(game.var("log"), "cnull");
  EXPECT_FALSE(game.state().rMap.expired());

  game.run("Layer.clear(-)");
  // When the newer scene itself is cleared, its map and its hook do go.
  EXPECT_TRUE(game.state().rMap.expired());
  EXPECT_FALSE(game.script().scriptArray.funList.find("characterclick1"));
}

TEST(FieldMap, MayBeClearedAwayByWhateverItCalls) {
  const std::string leave = "Layer.clear(-);" + kDone;
  // In these scripts the scene is cleared from within a call that the map itself makes: a tap's
  // hook, a position trigger's hook, and the end of a walk that resumes the script. The map must
  // bear being removed before that call returns.
  for (const std::string& script : {
           fieldScene(kHero, "function characterclick1();" + leave + "endfunction;"),
           fieldScene(kHero, "function characterAt_1_10_10();" + leave + "endfunction;",
                      "HalvekRCharacter.atCoordinate(1,10,10);"),
           fieldScene(kHero + kHero) + "HalvekRunMode.set(1);HalvekRCharacter.moveTo(0,1,0,1);" + leave,
       }) {
    FieldGame game(script);
    game.ticks(2);
    // The first script is the one that needs this tap; the others clear the scene without it.
    game.tap(kOnHero);
    game.ticks(10);
    EXPECT_TRUE(game.done()) << script;
    EXPECT_TRUE(game.script().scriptLayer->children().empty());
  }
}

TEST(FieldMap, AFileThatArrivesAfterItsSceneHasGoneResumesNothing) {
  // Wait.ctrl() holds the scene back until analysis() starts it, so that the layer can be cleared
  // while the map's file is still on its way.
  FieldGame game("Wait.ctrl();" + fieldScene(kHero) + kDone);
  game.script().analysis();
  game.run("Layer.clear(-)");
  game.frames(2);
  EXPECT_FALSE(game.done());
  EXPECT_TRUE(game.script().scriptLayer->children().empty());
}

TEST(FieldTap, SendsTheHeroToTheNearestEvenCorner) {
  // The hero stops only on nodes whose column and row add up to an even number. The tap (30,10)
  // has (1,1) and (2,0) to choose from, at squared distances 232 and 424, and takes (1,1). From
  // (34,10) both are 296 away and the tie goes to (2,0); (12,12) is a tie as well and goes to
  // (0,0).
  const std::pair<Point, VCoordinate> cases[]{{{30, 10}, {1, 1}},    {{40, 2}, {2, 0}},  {{34, 10}, {2, 0}},
                                              {{5, 5}, {0, 0}},      {{12, 12}, {0, 0}}, {{20, 20}, {1, 1}},
                                              {{262, 262}, {10, 10}}};
  for (const auto& [tap, node] : cases) {
    FieldGame game(fieldScene(kHero));
    game.tap(tap);
    EXPECT_EQ(game.arrivalOf(1), node) << tap.x << ',' << tap.y;
  }
}

TEST(FieldTap, IsIgnoredUntilTheHerosLastStep) {
  FieldGame game(fieldScene(kHero));
  // Pixel (288,288) is node (12,12), two diagonal steps away. After 6 ticks one entry is left in
  // the path, and the tap on node (20,4) is dropped; one tick later the tap on (4,4) is taken.
  game.tap({288, 288});
  game.ticks(6);
  game.tap({480, 96});
  EXPECT_EQ(game.walker(1).path->size(), 1);
  game.ticks(1);
  game.tap({96, 96});
  EXPECT_EQ(game.arrivalOf(1), (VCoordinate{4, 4}));
}

TEST(FieldTap, CallsTheFirstWalkerAddedThoughTheLowerOneIsInFront) {
  FieldGame game(fieldScene("HalvekRCharacter.add(0,3,2,10,12);HalvekRCharacter.add(0,2,0,11,11);" + kHero,
                            logging("characterclick1", "h") + logging("characterclick2", "m")));
  game.ticks(1);
  EXPECT_EQ(game.pixel(250, 240), 0x8080C0);
  game.tap({250, 220});
  game.ticks(1);
  // Only walker 2's hook has run, once, although the hero has one too. The check of the hero's
  // node below shows that a tap which calls a walker does not also start a walk.
  EXPECT_EQ(game.var("log"), "mnull");
  EXPECT_EQ(game.walker(1).filters.size(), 1);
  EXPECT_EQ(game.walker(3).filters.size(), 0);
  EXPECT_EQ(game.nodeOf(1), (VCoordinate{10, 10}));
}

TEST(FieldTap, DoesNothingInStoryMode) {
  FieldGame game(fieldScene(kHero, logging("characterclick1", "c")) + "HalvekRunMode.set(1);");
  // Taps the hero, the quit entry, another point in that column and the open node (4,4).
  for (const Point tap : {kOnHero, kQuit, Point{779, 18}, Point{96, 96}}) game.tap(tap);
  EXPECT_EQ(game.var("log"), "null");
  EXPECT_FALSE(game.walker(1).path);
  // The map is the only child, so the tap on the quit entry has opened no question.
  EXPECT_EQ(game.script().scriptLayer->children().size(), 1);
}

TEST(PositionTrigger, FiresOnceOnEachArrivalAndOnlyTheFirstThatHolds) {
  // The triggers are tried in the order in which they were set. Walker 9 does not exist, so the
  // first cannot hold; the hero's holds at once and logs a. The one for walker 2 holds from the
  // start as well but comes later, so c is never logged.
  FieldGame game(fieldScene(
      kHero + "HalvekRCharacter.add(0,2,0,2,2);",
      logging("characterAt_1_10_10", "a") + logging("characterAt_1_12_12", "b") + logging("characterAt_2_2_2", "c"),
      "HalvekRCharacter.atCoordinate(9,10,10);HalvekRCharacter.atCoordinate(1,10,10);"
      "HalvekRCharacter.atCoordinate(1,12,12);HalvekRCharacter.atCoordinate(2,2,2);"));
  game.ticks(5);
  game.run("HalvekRCharacter.moveTo(0,2,3,1)");
  game.ticks(10);
  EXPECT_EQ(game.var("log"), "anull");
  // The hero walks to node (14,14) and back, passing (12,12) both ways. That logs b, b and then a,
  // each put in front of the "anull" already there.
  for (const Point tap : {Point{336, 336}, Point{240, 240}}) {
    game.tap(tap);
    game.arrivalOf(1);
  }
  EXPECT_EQ(game.var("log"), "abbanull");
}

TEST(PositionTrigger, WithoutItsHookIsReportedOnceAndATapWithoutOneIsNot) {
  FieldGame game(fieldScene(kHero, "", "HalvekRCharacter.atCoordinate(1,10,10);"));
  game.ticks(1);
  // The way out and back brings the hero to the trigger's node a second time, which must not
  // repeat the report. The last tap is on the hero, who has no characterclick1, and that passes in
  // silence.
  for (const Point tap : {Point{336, 336}, Point{240, 240}, kOnHero}) {
    game.tap(tap);
    game.arrivalOf(1);
  }
  EXPECT_EQ(game.nodeOf(1), (VCoordinate{10, 10}));
  EXPECT_THAT(game.takeErrors(), ElementsAre(AllOf(HasSubstr("HalvekRCharacter.atCoordinate(1,10,10)"),
                                                   HasSubstr("the scene has no function characterAt_1_10_10"))));
}

/// The open field with walls on these nodes.
GameFiles fieldWithWalls(std::initializer_list<VCoordinate> walls) {
  std::vector<std::vector<std::string>> cells(21, std::vector<std::string>(34, "0"));
  // The rows come first, so a wall (x,y) is cells[y][x]. It must lie within the 34 by 21 nodes, as
  // the index is not checked.
  for (const VCoordinate wall : walls) cells[wall.y][wall.x] = "1";
  std::vector<std::string> rows;
  for (const auto& row : cells) rows.push_back(fmt::format("{}", fmt::join(row, ",")));
  return {{"maps/field", mapFile(800, 480, fmt::format("{}", fmt::join(rows, "\n")))}};
}

TEST(FieldWalker, PlacedOnAWallOrOffTheGridIsReportedAndStandsThere) {
  // Walker 2 is placed before addMap, so its node can be judged only once the grid has been read.
  // Column 34 is the first one past the edge, while (33,20) is the last node of the grid and draws
  // no report.
  FieldGame game("HalvekRMap.start();initialization.start;HalvekRCharacter.add(0,2,0,20,10);addMap(maps,field);" +
                     kHero +
                     "HalvekRCharacter.add(0,3,0,34,3);initialization.end;HalvekRMap.end();HalvekRunMode.set(0);"
                     "HalvekRCharacter.add(0,4,0,-1,0);HalvekRCharacter.add(0,4,0,33,20);",
                 {fieldWithWalls({{20, 10}})});
  EXPECT_THAT(game.takeErrors(),
              ElementsAre(EndsWith("HalvekRCharacter.add(0,2,0,20,10): node (20,10) is blocked: the map's grid holds 1 "
                                   "there; the walker stands there all the same"),
                          EndsWith("HalvekRCharacter.add(0,3,0,34,3): node (34,3) lies outside the map, whose nodes "
                                   "run from (0,0) to (33,20); the walker stands there all the same"),
                          HasSubstr("HalvekRCharacter.add(0,4,0,-1,0): node (-1,0) lies outside the map")));
  EXPECT_EQ(game.nodeOf(2), (VCoordinate{20, 10}));
  EXPECT_EQ(game.nodeOf(3), (VCoordinate{34, 3}));
}

TEST(PositionTrigger, OnANodeThatItsWalkerCanNeverStopOnIsReportedWhereItIsSet) {
  // The node (30,4) is open, but walls stand on its four diagonal neighbours.
  const GameFiles walls = fieldWithWalls({{20, 10}, {29, 3}, {31, 3}, {29, 5}, {31, 5}});
  const std::string never = "its walker can never stand on node ";
  struct Case {
    std::string trigger;
    std::string error;  // none: it may fire
  };
  // A diagonal step changes column and row by 1 each, so their sum stays even or stays odd. The
  // hero starts at 10 + 10 = 20, so (31,12) with 43 is out; walker 2 starts at 31, so (22,10) with
  // 32 is out. The last three nodes have even sums, which leaves the wall, the edge or the closed
  // way as the reason.
  for (const auto& [trigger, error] : {
           Case{"1,12,12", ""},
           {"1,10,10", ""},
           {"2,21,10", ""},
           {"1,31,12",
            never + "(31,12): it starts on node (10,10) and steps diagonally, so the column and the row of every node "
                    "that it stands on add up to an even number"},
           {"2,22,10",
            never + "(22,10): it starts on node (21,10) and steps diagonally, so the column and the row of every node "
                    "that it stands on add up to an odd number"},
           {"1,20,10", never + "(20,10), which is blocked: the map's grid holds 1 there"},
           {"1,34,10", never + "(34,10), which lies outside the map, whose nodes run from (0,0) to (33,20)"},
           {"1,30,4", never + "(30,4): no walk over open nodes leads there from node (10,10), where it starts"},
       }) {
    FieldGame game(
        fieldScene(kHero + "HalvekRCharacter.add(0,2,0,21,10);", "", "HalvekRCharacter.atCoordinate(" + trigger + ");"),
        {walls});
    const std::vector<std::string> errors = game.takeErrors();
    if (error.empty()) {
      EXPECT_THAT(errors, ElementsAre()) << trigger;
    } else {
      EXPECT_THAT(errors, ElementsAre(EndsWith("HalvekRCharacter.atCoordinate(" + trigger + "): " + error)));
    }
  }
}

TEST(PositionTrigger, SetBeforeTheMapIsCheckedOnceTheMapIsRead) {
  // The trigger is set between two initialization sections, when there is no grid yet to check it
  // against. The check follows once the second section has brought the map, and the single error
  // shows that it is made only once.
  FieldGame game("HalvekRMap.start();initialization.start;" + kHero +
                 "initialization.end;loop.start;HalvekRCharacter.atCoordinate(1,31,12);loop.end;"
                 "initialization.start;addMap(maps,field);initialization.end;HalvekRMap.end();");
  EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("HalvekRCharacter.atCoordinate(1,31,12): its walker can never "
                                                       "stand on node (31,12)")));
}

TEST(SideMenu, AsksBeforeClosingTheGame) {
  for (const bool closes : {false, true}) {
    // The script waits at Wait.ctrl() while the question is open. The entry that keeps the game
    // going resumes it, so "done" becomes 1; the one that closes the game leaves it waiting.
    FieldGame game(fieldScene(kHero) + "Wait.ctrl();" + kDone);
    game.tap(kQuit);
    game.tapText(closes ? "1.关闭游戏" : "2.继续游戏");
    EXPECT_EQ(game.host().exited(), closes);
    EXPECT_EQ(game.done(), !closes);
    // The tap on the menu must not count as a tap on the field, which would send the hero walking.
    EXPECT_FALSE(game.walker(1).path);
  }
}

}  // namespace
}  // namespace varnel
