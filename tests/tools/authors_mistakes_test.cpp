/*
 * Puts one mistake at a time into a script or its data and checks that the game reports it in a
 * single line and plays on. For field scenes, `Ford` renders a script whose line numbers are
 * fixed, and a table pairs each mistake with the start of its expected message. A second test does
 * the same for maps that do not fit a battle. Both use `packedFord`, a map made by the real pack
 * program.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/io/files.h"
#include "support/battle_game.h"
#include "support/process.h"
#include "support/sample_files.h"
#include "support/temp_folder.h"
#include "tools/outcomes.h"

namespace varnel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// The ford's map, packed as an author packs one: 34 x 21 nodes on an 800 x 480 picture, with a rock on node (14,10).
const std::string& packedFord() {
  // Packed on the first call and kept for the rest of the run, since it takes a program start. The
  // result is read into the string while the temporary folder still exists.
  static const std::string bytes = [] {
    const TempFolder folder;
    folder.write("ford.png", pngFile(800, 480, 0xFF408040));
    // Rows come first: 21 rows of 34 cells, so node (x,y) is `cells[y][x]`.
    std::vector<std::vector<std::string>> cells(21, std::vector<std::string>(34, "0"));
    // Node (14,10), the rock that the blocked walker case below runs into.
    cells[10][14] = "1";
    std::vector<std::string> rows;
    for (const auto& row : cells) rows.push_back(fmt::format("{}", fmt::join(row, ",")));
    folder.write("ford.grid", fmt::format("{}", fmt::join(rows, "\n")));
    // The folder is the program's working directory, so the plain file names refer to the files
    // just written, and `out` appears beside them.
    outputOf(
        Process({"--chdir", folder.path(), VARNEL_PROGRAMS "/varnel-pack", "map", "ford.png", "ford.grid", "out"}));
    return readFile(folder.path() / "out");
  }();
  return bytes;
}

/// An author's scene at the ford, one statement a line: a walker to click, a trigger, a speech and music. Each mistake
/// takes the place of one of its lines.
struct Ford {
  std::string walker = "HalvekRCharacter.add(0,2,0,12,12);";
  std::string hook = "Var.set(clicked,1);";
  std::string trigger = "HalvekRCharacter.atCoordinate(1,12,12);";
  std::string speech = "HalvekTalk.set(1,0,We cross at dawn.);";
  std::string sound = "HalvekSound.playMusic(music/ford.wav);";

  std::string text() const {
    return fmt::format(
        "HalvekRMap.start();\ninitialization.start;\naddMap(maps,ford);\nHalvekRCharacter.add(1,1,3,10,10);\n{}\n"
        "initialization.end;\nfunction.start;\nfunction characterclick2();\n{}\nendfunction;\nfunction.end;\n"
        "loop.start;\n{}\nloop.end;\nHalvekRMap.end();\nCall.characterclick2();\n{}\n{}\nVar.set(done,1);\n",
        walker, hook, trigger, speech, sound);
  }
};

TEST(AuthorsMistakes, EachIsOneLineThatNamesTheFileTheLineAndTheFaultAndTheGameGoesOn) {
  struct Case {
    Ford ford;
    std::string line;  // "script/ford.vf:<line>: <statement>: <fault>", the start of the one error line
    GameFiles files;
  };
  // Takes a pointer to a member, so that a case names the one line it replaces; the other four
  // stay correct and add no errors of their own.
  const auto ford = [](std::string Ford::*part, std::string statement) {
    Ford scene;
    scene.*part = std::move(statement);
    return scene;
  };
  // A replacement may hold several statements, but no line break, or the lines after it would be
  // numbered differently. Those that replace the hook still set `clicked`, because the test checks
  // it in every case. The two cases with a plain `Ford{}` leave the script correct and put the
  // fault into the officer table.
  const std::vector<Case> cases{
      {ford(&Ford::walker, "HalvekRCharacter.add(0,41,3,25);"),
       "5: HalvekRCharacter.add(0,41,3,25): too few arguments: it takes 5 or 6 arguments, and has 4"},
      {ford(&Ford::speech, "HalvekTalk.set(1,Then we move him.);"),
       "17: HalvekTalk.set(1,Then we move him.): too few arguments: it takes 3 or 4 arguments, and has 2"},
      {ford(&Ford::speech, "HalvekWindow.addMoney(300,50);"),
       "17: HalvekWindow.addMoney(300,50): too many arguments: it takes 1 argument, and has 2"},
      {ford(&Ford::speech, "HalvekTalk.set(1,0,Water, blades and salt);"),
       "17: HalvekTalk.set(1,0,Water, blades and salt): the delay is no number, so a comma has cut the text"},
      {ford(&Ford::hook, "if(0==0);Var.set(clicked,1);"), "9: if(0==0): the block has no endif"},
      {ford(&Ford::walker, "HalvekRCharacter.add(0,2,0,14,10);"),
       "5: HalvekRCharacter.add(0,2,0,14,10): node (14,10) is blocked"},
      {ford(&Ford::trigger, "HalvekRCharacter.atCoordinate(1,31,12);"),
       "13: HalvekRCharacter.atCoordinate(1,31,12): its walker can never stand on node (31,12)"},
      {ford(&Ford::sound, "HalvekSound.playMusic(music/fjord.wav);"),
       "18: HalvekSound.playMusic(music/fjord.wav): music/fjord.wav: "},
      {ford(&Ford::sound, "HalvekSound.playMusik(music/ford.wav);"),
       "18: HalvekSound.playMusik(music/ford.wav): no such operation, so it is passed over"},
      {ford(&Ford::sound, "Url.gto(http,example.org,_blank);"),
       "18: Url.gto(http,example.org,_blank): no such operation, so it is passed over"},
      {ford(&Ford::sound, "HalvekSound.playEffect(Se99);"),
       "18: HalvekSound.playEffect(Se99): pack \"sound\": there is no sound Se99"},
      {Ford{},
       "5: HalvekRCharacter.add(0,2,0,12,12): officer peo2's walker sheet R=40 is not in images/r0.vimg",
       {{"initialization/chara.wdr", "<data><peo1><R>0</R></peo1><peo2><R>40</R></peo2></data>"}}},
      {Ford{},
       "17: HalvekTalk.set(1,0,We cross at dawn.): officer peo1's face Face=9 is not in images/face.vimg",
       {{"initialization/chara.wdr", "<data><peo1><Face>9</Face></peo1><peo2/></data>"}}},
      {ford(&Ford::hook, "Var.set(clicked,1) Var.set(boat,2);"),
       "9: Var.set(clicked,1) Var.set(boat,2): \"Var.set(boat,2)\" after its closing bracket is not read"},
      {ford(&Ford::hook, "if(@clicked=0);Var.set(boat,1);endif;Var.set(clicked,1);"),
       "9: if(@clicked=0): \"null=0\" compares nothing, so it does not hold"},
      {ford(&Ford::hook, "Call.crossing();Var.set(clicked,1);"),
       "9: Call.crossing(): it calls crossing, which no script defines"},
      {ford(&Ford::hook, "Var.set(clicked,1);if(0==0);HalvekTalk.set(1,0,Take this gift.);endif;"),
       "9: HalvekTalk.set(1,0,Take this gift.): it holds the letters \"if\", so the block of line 9 takes it for the "
       "start of a block of its own"},
      {ford(&Ford::speech, "HalvekMember.preWar(7);"),
       "17: HalvekMember.preWar(7): officer 7 is not in the party, so the sortie list is left as it was"},
  };
  for (const auto& [scene, line, files] : cases) {
    SCOPED_TRACE(line);
    TestSetup setup{{{"script/ford.vf", scene.text()}, {"maps/ford", packedFord()}, {"music/ford.wav", wavFile()}}};
    // `insert` keeps entries that are already there, so a case can add files but cannot replace
    // the script, the map or the music set above.
    setup.files.insert(files.begin(), files.end());
    StoryGame game("Load.script(script/ford.vf);", setup);
    // The tap sits in the condition, so it is repeated each time `done` is asked for, and the
    // scene moves past a speech that waits for a click.
    EXPECT_TRUE(game.runUntil([&] {
      game.tap({400, 300});
      return game.var("done") == "1";
    }));
    // Shows that the hook line ran to its assignment in spite of the mistake.
    EXPECT_EQ(game.var("clicked"), "1");
    // `ElementsAre` with one matcher demands exactly one error line, so a fault reported twice, or
    // one that causes a second error, fails. Only the start is compared, which lets the missing
    // music case end at its file name, whatever reason follows.
    EXPECT_THAT(game.takeErrors(), ElementsAre(StartsWith("error: script/ford.vf:" + line)));
  }
}

TEST(AuthorsMistakes, AMapThatIsNoBattleMapIsOneLineAndTheBattleGoesOn) {
  // The first map is of the wrong kind. The second is one column short: a 960 x 576 picture has 20
  // x 12 tiles of 48 pixels, but its grid has 19 x 12 cells.
  for (const auto& [map, fault] : {
           std::pair{"ford", "addMap(maps,ford): maps/ford is a field map, not a battle map"},
           {"hand",
            "addMap(maps,hand): maps/hand is no battle map: its 19 x 12 cells are not the 20 x 12 tiles of its "
            "960 x 576 picture"},
       }) {
    SCOPED_TRACE(map);
    BattleGame game(BattleScript{.units = "HalvekSCharacter.addOur(0,3,3,3);HalvekSCharacter.addEnemy(22,1,1,8,8,1,2);",
                                 .map = map},
                    {{{"maps/ford", packedFord()}, {"maps/hand", mapFile(960, 576, openGrid(19, 12))}}});
    // Reaching round 1 shows that the battle starts although its map was refused.
    EXPECT_TRUE(game.awaitRound(1));
    EXPECT_THAT(game.takeErrors(), ElementsAre(AllOf(StartsWith("error: script/MainSLG.vf:1: "), HasSubstr(fault))));
  }
}

}  // namespace
}  // namespace varnel
