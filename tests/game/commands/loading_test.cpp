/*
 * Runs the loading commands in scripted games and checks what reaches the game state, the screen
 * and the error list. Tests of bad input take the files of testAssets() and cut, erase or
 * overwrite one of them before the game is built. Whether a script got past its load is read from
 * the variable "done", which the script sets after the load and which reads "null" until then.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/story_game.h"

namespace varnel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Loading, PicturesAreAppendedAndTablesReplaced) {
  StoryGame game("HalvekObjectLoad.loadimg ();HalvekObjectLoad.loadfile();Var.set(done,1);");
  EXPECT_EQ(game.var("done"), "1");
  EXPECT_EQ(game.state().pictures.charaR0List.size(), 2);
  EXPECT_EQ(game.state().pictures.itemImg.size(), 1);
  EXPECT_EQ(game.state().tables.chara[2].name, "乙");
  EXPECT_TRUE(game.script().scriptLayer->children().empty());
}

TEST(Loading, TablesClearTheScreenOnlyWhenAskedTo) {
  for (const std::string argument : {"", "1", "2"}) {
    // The empty argument gives a plain loadfile(); of the three, "1" alone takes the label off the
    // screen.
    StoryGame game("Text.label(-,t,候,0,0,20,#ffffff);HalvekObjectLoad.loadfile(" + argument + ");");
    EXPECT_EQ(game.shows("候"), argument != "1");
  }
}

TEST(Loading, AMissingOrDamagedFileHaltsAndIsNamed) {
  for (const std::string path :
       {"images/img.zip", "images/spc.vimg", "images/item.vimg2", "initialization/Skill.wdr", "maps/field"}) {
    for (const bool missing : {true, false}) {
      GameFiles files = testAssets();
      // The file is cut in half in both rounds, and in the missing round the erase below takes it
      // away altogether. at() throws for a path that testAssets() lacks, so a renamed asset cannot
      // pass for a file that is merely missing.
      files.at(path).resize(files.at(path).size() / 2);
      if (missing) files.erase(path);
      TestGame game(kLoadAssets + fieldScene("") + "Var.set(done,1);", {files});
      // A halted script never sets "done", so a fixed number of frames passes instead of a wait
      // for the variable.
      game.frames(5);
      EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr(path)));
      EXPECT_THAT(game.texts(), ElementsAre(HasSubstr(path)));
      EXPECT_EQ(game.var("done"), "null") << path;
    }
  }
}

TEST(Loading, ANumberFieldThatHoldsNoNumberCountsAs0AndIsNamedOnce) {
  GameFiles files = testAssets();
  // Force holds text and Luck holds nothing. The single error expected below means that the empty
  // field is passed over in silence.
  files["initialization/chara.wdr"] = "<data><peo1><Name>甲</Name><Force>strong</Force><Luck></Luck></peo1></data>";
  TestGame game(kLoadAssets + "HalvekObjectLoad.loadfile();HalvekMember.add(1);Var.set(done,1);", {files});
  EXPECT_EQ(game.var("done"), "1");
  ASSERT_EQ(game.state().memberList.size(), 1U);
  EXPECT_EQ(game.state().memberList[0]->attributes[Stat::Attack], 0);
  EXPECT_THAT(game.takeErrors(), ElementsAre("error: initialization/chara.wdr: peo1's Force holds \"strong\", which is "
                                             "no number, so it counts as 0"));
}

TEST(Loading, AThousandNumberFieldsThatHoldNoNumberAreAHundredAndOneLines) {
  GameFiles files = testAssets();
  std::string officers;
  // Each of the 1000 entries has one bad field. Errors 0 to 99 name a field each, so the last of
  // them is about peo100, and error 100 sums up the other 1000 - 100 = 900.
  for (int entry = 1; entry <= 1000; ++entry) officers += fmt::format("<peo{}><Luck>much</Luck></peo{}>", entry, entry);
  files["initialization/chara.wdr"] = "<data>" + officers + "</data>";
  TestGame game(kLoadAssets, {files});
  const std::vector<std::string> errors = game.takeErrors();
  ASSERT_EQ(errors.size(), 101U);
  EXPECT_EQ(errors[99],
            "error: initialization/chara.wdr: peo100's Luck holds \"much\", which is no number, so it counts "
            "as 0");
  EXPECT_EQ(errors[100], "error: initialization/chara.wdr: 900 more fields hold no number, and count as 0");
}

TEST(Loading, ATableOverFourMiBIsRefusedAndNamed) {
  GameFiles files = testAssets();
  std::string& table = files.at("initialization/Skill.wdr");
  // (4 << 20) + 1 is 4194305 bytes, one more than 4 MiB. The spaces go behind the table's own
  // text, which stays whole, so the size is the only thing changed.
  table.resize((4 << 20) + 1, ' ');
  TestGame game(kLoadAssets + "Var.set(done,1);", {files});
  game.frames(5);
  EXPECT_THAT(game.takeErrors(), ElementsAre(AllOf(HasSubstr("initialization/Skill.wdr"), HasSubstr("4 MiB"))));
  EXPECT_EQ(game.var("done"), "null");
}

TEST(Loading, TheBarTakesAFilesStepWhenTheFileArrives) {
  constexpr Rgb kFill = 0x666666;
  constexpr Rgb kBox = 0x111111;
  // percent is where the bar stands after the frames have run. A damaged file has still arrived
  // and gets its step, a missing one does not: Skill.wdr gives 60 when cut short and 50 when
  // erased.
  const struct {
    std::string path;
    bool missing;
    int percent;
  } cases[]{
      {"images/spc.vimg", false, 50},
      {"initialization/Skill.wdr", false, 60},
      {"initialization/Skill.wdr", true, 50},
      {"images/sound.zip", false, 60},
  };
  for (const auto& [path, missing, percent] : cases) {
    GameFiles files = testAssets();
    files.at(path).resize(files.at(path).size() / 2);
    if (missing) files.erase(path);
    TestGame game(kLoadAssets, {files});
    game.frames(5);
    game.takeErrors();
    // The fill starts at x 204 and is 396 pixels wide when full: 50 percent ends at 204 + 198 =
    // 402, and 60 percent at 204 + 237 = 441, as the integer division drops the fraction of 237.6.
    // The probes keep 3 pixels away from that edge on either side.
    const int fillEnd = 204 + 396 * percent / 100;
    EXPECT_EQ(game.pixel(fillEnd - 3, 242), kFill) << path;
    EXPECT_EQ(game.pixel(fillEnd + 3, 242), kBox) << path;
  }
}

}  // namespace
}  // namespace varnel
