/*
 * Writes, reads and damages field saves in slot 1, and checks what a restored game keeps, replaces
 * or refuses. A save is nine records in a fixed order, built here by hand in entries_ and written
 * by write(), or produced by the game itself. Restoring loads the saved script and continues from
 * the saved mark. The stories therefore set variables before the mark, after it and after a wait,
 * which shows how far the script has run.
 */
#include <gmock/gmock.h>

#include "game/saves/script_halvek_save.h"
#include "platform/io/big_endian.h"
#include "platform/io/files.h"
#include "support/story_game.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string kSave = "HalvekSave.game(save,1);";
const std::string kRead = "HalvekSave.game(read,1);";

// Indexes both entries_ and the records read back, so the order must match the order in the file.
enum Entry { Mode, Script, Mark, Party, Items, Props, Money, Variables, Map };

class FieldSave : public testing::Test {
 protected:
  // After a restore, at must stay unset because it lies before the mark, mark must be camp, and
  // overrun must stay unset because it lies behind Wait.ctrl. Anything that wrongly resumes the
  // script sets overrun.
  TestSetup setup(const std::string& story =
                      "Var.set(at,start);Mark.camp;Var.set(mark,camp);Wait.ctrl();"
                      "Var.set(overrun,1);") const {
    return {{{"script/story.vf", story}, {"script/other.vf", "Mark.camp;Var.set(overrun,1);"}}, storage_.path()};
  }

  /// Fills slot 1 as another program might.
  void write() const {
    std::string bytes;
    for (const std::string& entry : entries_) {
      // Each record starts with its length in bytes, high byte first: "story" gives 0 and 5. Two
      // bytes limit a record to 65535.
      bytes += {static_cast<char>(entry.size() >> 8), static_cast<char>(entry.size())};
      bytes += entry;
    }
    storage_.write("varnel/WenDrath/save1.svf", bytes);
  }

  TempFolder storage_;
  // Some values need converting on the way in: the purse -12.7 becomes -12, the attack 52.5
  // becomes 52, and the text of oath is unescaped and trimmed to a<b.
  std::vector<std::string> entries_{
      "R",
      "story",
      "camp",
      "<data>\n <peo2><Name>乙</Name><Index>2</Index><Lv>7</Lv><Attack>52.5</Attack></peo2>\n</data>",
      R"(<data><list id="4" index="2" lv="3" exp="40"/></data>)",
      R"(<data><list index="1" num="5"/></data>)",
      "-12.7",
      R"(<data><varlable name="oath"> a&lt;b </varlable></data>)",
      "<data><saveName>营中</saveName><charaLength>0</charaLength></data>",
  };
};

TEST_F(FieldSave, ASceneThatWasPlayedByTapsComesBackInANewGame) {
  // The officer is added before the mark, so after a restore it can come only from the save. The
  // scene lies behind the mark and is built anew. save_file and save_word name the script and the
  // mark to return to.
  const std::string story =
      "HalvekMember.add(1,2);Mark.camp;Var.set(save_file,story);Var.set(save_word,camp);HalvekWindow.title(营中);" +
      fieldScene("HalvekRCharacter.add(1,1,3,10,10);HalvekRCharacter.add(0,2,0,20,10);",
                 "function characterclick2();HalvekTalk.set(2,0,要剑吗);HalvekTalk.select(不要,要);if(@select==1);"
                 "HalvekWindow.addItem(2,1);endif;Wait.ctrl();endfunction;"
                 "function characterAt_1_12_12();HalvekWindow.addMoney(30);HalvekWindow.addProps(1);" +
                     kSave + "Var.set(saved,1);Wait.ctrl();endfunction;",
                 "HalvekRCharacter.atCoordinate(1,12,12);") +
      "Var.set(ready,@select);Wait.ctrl();";
  StoryGame played("Var.set(savepath,ours);Load.script(script/story.vf);", setup(story));
  // Walker 2 stands at node (20,10), pixel (480,240), so this tap hits it and opens the talk. The
  // later tap at (288,288) is node (12,12), where the walker's arrival triggers the save.
  played.tap({480, 220});
  played.frames(30);
  played.tapText("要剑吗");
  played.tapText("要");
  played.tap({288, 288});
  ASSERT_TRUE(played.runUntil("saved", "1"));

  StoryGame restored("Var.set(savepath,ours);" + kRead, setup(story));
  EXPECT_THAT(restored.texts(), ElementsAre("Loading……"));
  // ready copies select, which nobody chooses in the new game, so the value 1 must come from the
  // saved variables.
  ASSERT_TRUE(restored.runUntil("ready", "1"));
  const VHalvekObject& state = restored.state();
  ASSERT_EQ(state.memberList.size(), 1);
  EXPECT_EQ(state.memberList[0]->data(), played.state().memberList[0]->data());
  EXPECT_THAT(state.itemsList, ElementsAre(testing::FieldsAre("2", "2", "1", "0")));
  EXPECT_THAT(state.propsList, ElementsAre(testing::FieldsAre("1", 1)));
  EXPECT_EQ(state.money, 30);
  // The restored item has id 2; going on with 3 keeps later ids from clashing with it.
  EXPECT_EQ(restored.state().itemObjectId(), 3);
  EXPECT_EQ(restored.pixel(480, 220), 0xC08080);
}

TEST_F(FieldSave, IsNineRecordsAndIsNamedByTheDateWithoutATitle) {
  // Without save_word the mark record is empty. The blank variable is not written at all, and the
  // characters of odd must survive as XML text.
  StoryGame game("Var.set(save_file,story);Var.set(odd,<&\");Var.set(blank,);HalvekWindow.addMoney(-5);" + kSave,
                 setup());
  const std::string bytes = readFile(storage_.path() / "varnel/WenDrath/save1.svf");
  std::vector<std::string> records;
  for (ByteReader reader(bytes); !reader.atEnd();) records.emplace_back(reader.readRecord());

  ASSERT_EQ(records.size(), 9);
  EXPECT_EQ(std::tie(records[Mode], records[Script], records[Mark], records[Money]),
            std::tuple("R", "story", "", "-5"));
  EXPECT_THAT(XmlElement::parse(records[Variables]).children,
              testing::UnorderedElementsAre(XmlElement::parse("<varlable name='save_file'>story</varlable>"),
                                            XmlElement::parse("<varlable name='odd'>&lt;&amp;\"</varlable>")));
  EXPECT_THAT(XmlElement::parse(records[Map])["saveName"].text,
              testing::MatchesRegex("[0-9]+年[0-9]+月[0-9]+日 [0-9]+:[0-9]+:[0-9]+"));
}

TEST_F(FieldSave, ReplacesThePartyAndGoodsButOnlyTheVariablesThatItHolds) {
  write();
  StoryGame game("HalvekMember.add(1);HalvekWindow.addProps(2);Var.set(oath,x);Var.set(later,1);Wait.ctrl();", setup());
  // A left-over battle record is planted to see that restoring a field save clears it.
  game.state().sMapSaveXml = XmlElement{"data"};
  game.run(kRead);
  ASSERT_TRUE(game.runUntil("mark", "camp"));

  const VHalvekObject& state = game.state();
  ASSERT_EQ(state.memberList.size(), 1);
  EXPECT_EQ(std::tuple(state.memberList[0]->lv, state.memberList[0]->attack()), std::tuple(7, 52));
  EXPECT_THAT(state.itemsList, ElementsAre(testing::FieldsAre("4", "2", "3", "40")));
  EXPECT_THAT(state.propsList, ElementsAre(testing::FieldsAre("1", 5)));
  EXPECT_EQ(std::tie(state.money, state.rMapTitle), std::tuple(-12, "营中"));
  EXPECT_EQ(std::tuple(game.var("oath"), game.var("later"), game.var("at")), std::tuple("a<b", "1", "null"));
  EXPECT_FALSE(state.sMapSaveXml);
}

// The end of the restored story must not return control to the line behind the read command.
TEST_F(FieldSave, WhenTheRestoredStoryEndsSoDoesTheFileThatRestoredIt) {
  write();
  StoryGame game(kRead + "Var.set(overrun,1);", setup("Mark.camp;Var.set(mark,camp);"));
  EXPECT_TRUE(game.runUntil("mark", "camp"));
  EXPECT_EQ(game.var("overrun"), "null");
}

// The faults lie in different records, up to the last, so the save has to be checked whole before
// the running game is touched. Two texts would add a command if pasted into a script line, @name
// would turn into the existing script story if substituted, and the last announces one character
// but holds none.
TEST_F(FieldSave, OneThatCannotBeUsedChangesNothing) {
  const std::pair<Entry, std::string> faults[]{
      {Mode, "X"},
      {Script, "gone"},
      {Script, "../../game/script/story"},
      {Script, "story.vf);Var.set(oath,1"},
      {Script, "@name"},
      {Mark, "camp);Var.set(oath,1"},
      {Props, "<data>"},
      {Map, "<data><charaLength>1</charaLength></data>"},
  };
  for (const auto& [entry, text] : faults) {
    SCOPED_TRACE(text);
    // The sound record goes back right after writing, so each round has exactly one fault.
    const std::string sound = std::exchange(entries_[entry], text);
    write();
    entries_[entry] = sound;
    StoryGame game("Var.set(name,story);HalvekMember.add(1);" + fieldScene("") + kRead, setup());
    game.frames(10);
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("save1.svf")));
    EXPECT_EQ(game.state().memberList.at(0)->index, 1);
    EXPECT_EQ(game.var("oath"), "null");
    EXPECT_FALSE(game.state().rMap.expired());
  }
}

// Unlike a script name, this mark is refused only when the jump is made. Were it substituted, it
// would become camp and be found.
TEST_F(FieldSave, ItsMarkIsNotSubstituted) {
  entries_[Mark] = "@name";
  write();
  StoryGame game("Var.set(name,camp);" + kRead, setup());
  game.frames(10);
  EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("Mark.goto(@name): no such mark")));
}

TEST_F(FieldSave, NothingThatTheAbandonedSceneWaitedForResumesTheRestoredOne) {
  write();
  for (const std::string wait :
       {"Wait.time(20)", "Wait.click()", "HalvekTalk.set(1,0,一二三)", "HalvekTalk.select(一,二)",
        "HalvekRCharacter.moveTo(0,1,0,1)", "HalvekWindow.msg(一,1,20)", "Load.script(script/other.vf)",
        "Load.swf(more,images/item.zip)", "Url.get(http://127.0.0.1:1/)", "HalvekSave.game(read,1)"}) {
    SCOPED_TRACE(wait);
    StoryGame game(fieldScene("HalvekRCharacter.add(1,1,3,10,10);") + "Wait.ctrl();" + wait + ";", setup());
    // Steps past Wait.ctrl so that the command under test is the one waiting when the save is
    // read. The 120 frames and the tap then give old timers, loads and clicks the chance to resume
    // the script.
    game.script().analysis();
    ASSERT_TRUE(ScriptHalvekSave::readGameAsFile(game.state()));
    game.frames(120);
    game.tap({400, 220});
    EXPECT_EQ(std::tuple(game.var("at"), game.var("mark"), game.var("overrun")), std::tuple("null", "camp", "null"));
  }
}

TEST_F(FieldSave, AFileThatFailsAfterARestoreIsDroppedWithoutALineOrANotice) {
  write();
  for (const std::string load : {"Load.img(x,missing.png)", "Load.swf(x,missing.zip)", "Load.script(missing.vf)",
                                 "HalvekObjectLoad.loadimg()"}) {
    SCOPED_TRACE(load);
    StoryGame game("Wait.ctrl();" + load + ";Var.set(overrun,1);", setup());
    // Holding must begin before analysis() starts the load, so that the restore happens while it
    // is in flight. Only then is it let go, to fail in a game that no longer wants it.
    game.host().holdLoads(EventLoop::kUntilLetGo);
    game.script().analysis();
    ASSERT_EQ(game.host().inFlight(), 1U);
    ASSERT_TRUE(ScriptHalvekSave::readGameAsFile(game.state()));
    game.host().holdLoads(0);
    game.host().letGo();
    ASSERT_TRUE(game.runUntil("mark", "camp"));
    game.frames(60);
    EXPECT_THAT(game.takeErrors(), ElementsAre());
    EXPECT_FALSE(game.shows("读取文件出错：missing.png"));
    EXPECT_EQ(game.var("overrun"), "null");
  }
}

TEST_F(FieldSave, ABattleThatIsLeftWritesNothingOverIt) {
  write();
  // Officer 2 is in the battle and in the save, so a late write from the battle would hit the
  // restored officer; level 7 shows that the save wins.
  StoryGame game(
      "HalvekMember.add(2);HalvekMember.preWar(2);HalvekSMap.start(1);initialization.start;addMap(maps,battle);"
      "HalvekSCharacter.addOur(0,3,2,2,1);initialization.end;HalvekSMap.end();HalvekWindow.setCondition(渡口,胜,败);",
      setup());
  ASSERT_FALSE(game.state().sMap.expired());
  game.run(kRead);
  ASSERT_TRUE(game.runUntil("mark", "camp"));
  EXPECT_TRUE(game.state().sMap.expired());
  EXPECT_EQ(game.state().memberList.at(0)->lv, 7);
  EXPECT_EQ(game.state().rMapTitle, "营中");
}

}  // namespace
}  // namespace varnel
