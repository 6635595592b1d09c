/*
 * Runs script statements with a wrong, a shortened or an unusual number of arguments and compares
 * the faults that the game reports. A StoryGame or BattleGame plays the script for some frames,
 * then takeErrors hands over the reports. The tests demand the exact list, so a second report of
 * the same fault, or a fault caused by the surrounding script, fails them as well. The first half
 * covers plain commands; the second covers statements that a block or window reads itself, and
 * statements with several faults at once.
 */
#include <functional>
#include <initializer_list>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/battle_game.h"
#include "support/sample_files.h"
#include "support/story_game.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Arguments, AStatementWithTooFewOrTooManyIsReportedOnce) {
  struct Case {
    std::string_view statement;
    // The end of the report; what comes before it is checked apart, with the statement and its
    // line.
    std::string_view fault;
    /// What the statement takes in after it, on its line.
    std::string_view block;
  };
  // Faults of one statement are joined by semicolons, the count first. In the talk about blades,
  // the text with two commas makes 5 arguments and puts a word where the delay belongs, so both
  // are told; with one comma the count of 4 is right and the delay alone is at fault. The remark
  // on commas comes with too many arguments, but not for shop(1), which has no comma.
  for (const auto& [statement, fault, block] : {
           Case{"HalvekWindow.addMoney(300,50)",
                "too many arguments: it takes 1 argument, and has 2, as every comma starts one"},
           Case{"HalvekTalk.set(1,Then we move him.)", "too few arguments: it takes 3 or 4 arguments, and has 2"},
           Case{"HalvekTalk.set(1,0,Water, blades, and salt)",
                "too many arguments: it takes 3 or 4 arguments, and has 5, as every comma starts one; the delay is no "
                "number, so a comma has cut the text short"},
           Case{"HalvekTalk.set(1,0,Water, blades and salt)",
                "the delay is no number, so a comma has cut the text short"},
           Case{"HalvekWindow.addItem()", "too few arguments: it takes 2 arguments, and has none"},
           Case{"HalvekWindow.shop(1)", "too many arguments: it takes 0 arguments, and has 1", ";endWindow"},
           Case{"Layer.drawRect(-,0,0,800,480,0)", "too few arguments: it takes 7 arguments, and has 6"},
           Case{"Text.label(-,a,b,1,2,3,#fff,1,2)",
                "too many arguments: it takes 7 or 8 arguments, and has 9, as every comma starts one"},
           Case{"Img.add(-,a)", "too few arguments: it takes 5 to 9 arguments, and has 2"},
           Case{"Load.img(a)",
                "too few arguments: it takes at least 2 arguments, and has 1; no path is given; the script is halted"},
           Case{"Layer.drawRoundRect(L,0,0,100)", "too few arguments: it takes 5 to 9 arguments, and has 4"},
           // A transition's mode decides its count.
           Case{"Layer.transition(L,fly,200)", "too few arguments: it takes 4 arguments, and has 3"},
           Case{"Layer.transition(L,fadeIn,0.25,9)",
                "too many arguments: it takes 3 arguments, and has 4, as every comma starts one"},
           Case{"Img.transition(i,fadeOut,0.5,0)",
                "too many arguments: it takes 3 arguments, and has 4, as every comma starts one"},
           // An image does not fly, and a blank is an argument.
           Case{"Img.transition(i,fly,200)", "Img.transition(i,fly,200): no such transition; the script is halted"},
           Case{"Load.img( )",
                "too few arguments: it takes at least 2 arguments, and has none; no path is given; the "
                "script is halted"},
       }) {
    SCOPED_TRACE(statement);
    StoryGame game(
        fmt::format("Layer.add(-,L,0,0);Img.add(L,i,,0,0);function again();\n{}{};\nendfunction;\n"
                    "Call.again();Call.again();",
                    statement, block));
    // ElementsAre with one matcher demands exactly one report. Its middle has to name the script,
    // the line and the statement as written, and its end has to be the fault, with nothing added
    // after it.
    EXPECT_THAT(game.takeErrors(),
                ElementsAre(AllOf(HasSubstr(fmt::format("script/MainSLG.vf:2: {}: ", statement)), EndsWith(fault))));
  }
}

TEST(Arguments, LeftOffWhereTheyMayBeOrInABracketListTheyAreNoFault) {
  // The statements with optional arguments come both with and without them, as talk does with 3
  // and 4. A transition has its count from its mode: fadeIn is complete with 3 arguments, fadeTo
  // and fly with 4. The commas inside the square brackets of Radio.add bring no fault either.
  for (const std::string_view statement : {
           "HalvekTalk.set(1,0,喂)",
           "HalvekTalk.set(1,0,喂,30)",
           "HalvekWindow.msg(告示,1)",
           "Text.link(x,http,here)",
           "Text.link(x,http,here,_blank)",
           "Var.set(gone)",
           "Wait.ctrl()",
           "HalvekMember.addEquipment(1,2)",
           "HalvekTalk.select(甲,乙,丙,丁)",
           "Radio.add(-,r,0,[a,1,2,p,u,o,pk],[b,1,30,p,u,o,pk])",
           // The corners may be left off, and empty parentheses give one empty argument.
           "Layer.drawRoundRect(L,0,0,100,50)",
           "Layer.drawRoundRectLine(L,0,0,100,50,10,10,0xFF0000,2)",
           "HalvekWindow.title()",
           "Wait.time()",
           "HalvekMember.clear()",
           // Blanks alone are no argument either.
           "HalvekMember.clear( )",
           "Wait.click( )",
           "HalvekTalk.select()",
           "HalvekRunMode.set()",
           "Layer.transition(L,fadeIn,0.5)",
           "Layer.transition(L,fadeTo,0.5,0.2)",
           "Layer.transition(L,fly,200,2)",
           "Img.transition(i,fadeOut,0.5)",
           "Call.log(done)",
       }) {
    SCOPED_TRACE(statement);
    // The layer, the image and the empty function log are there so that a transition or Call.log
    // finds what it names. Otherwise a report about a missing name would fail a test that is about
    // counts.
    StoryGame game("Layer.add(-,L,0,0);Img.add(L,i,,0,0);function log();endfunction;" + std::string(statement) + ";");
    game.frames(10);
    EXPECT_THAT(game.takeErrors(), IsEmpty());
  }
}

TEST(Arguments, ThoseThatACommandIgnoresOrMayGoWithoutAreNoFault) {
  struct Case {
    std::string_view statements;
    // Tells whether the statement did its work in spite of the odd count, since the absence of a
    // fault alone would also fit a statement that was passed over.
    std::function<bool(TestGame&)> acted;
  };
  // The type of the list is spelled out because its elements are bare braces, from which it cannot
  // be deduced. The other tables name the type in their first element.
  for (const auto& [statements, acted] : std::initializer_list<Case>{
           {"Var.set(a,1,2);", [](TestGame& game) { return game.var("a") == "1"; }},
           {"Load.script(piece.vf,other.vf);", [](TestGame& game) { return game.var("piece") == "1"; }},
           {"Load.img(p,red.png,1);",
            [](TestGame& game) { return game.script().scriptArray.bitmapdataList.find("p") != nullptr; }},
           {"Load.swf(k,images/item.zip,1);",
            [](TestGame& game) { return game.script().scriptArray.swfList.find("k") != nullptr; }},
           {"HalvekObjectLoad.loadimg(1);", [](TestGame& game) { return game.var("done") == "1"; }},
           {"HalvekWindow.title(渡口,夜);", [](TestGame& game) { return game.state().rMapTitle == "渡口"; }},
           // An index alone changes no slot, and takes no item id.
           {"HalvekMember.add(1);Var.set(before,@HalvekItemObjectId);HalvekMember.addEquipment(1);",
            [](TestGame& game) { return game.var("HalvekItemObjectId") == game.var("before"); }},
           // The sortie window hands the whole list to Load.script, which reads the first.
           {"HalvekMember.add(1);HalvekWindow.preWar(piece.vf,other.vf);",
            [](TestGame& game) {
              game.tapText("出战");
              // The sortie window waits for the tap above, so the script it names can set its
              // variable only afterwards.
              return game.runUntil("piece", "1");
            }},
       }) {
    SCOPED_TRACE(statements);
    // The variable done is set after the statements, so it shows that the script went on past
    // them. The piece script leaves its own mark in the same way, and the picture is a small one
    // made on the spot.
    StoryGame game(std::string(statements) + "Var.set(done,1);",
                   {.files = {{"piece.vf", "Var.set(piece,1);"}, {"red.png", pngFile(4, 4, 0xFFFF0000)}}});
    game.frames(10);
    // This comes before the errors are taken, because the sortie case taps and runs the game
    // further, and faults from that part have to count too.
    EXPECT_TRUE(acted(game));
    EXPECT_THAT(game.takeErrors(), IsEmpty());
  }
}

TEST(Arguments, TheStatementsThatABlockOrAWindowTakesItselfAreCountedAsCommandsAre) {
  const std::string hero = "HalvekRCharacter.add(1,1,3,10,10);";
  // An own unit and an enemy give the battle both sides. These lines have to be without fault
  // themselves, as each case allows a single report.
  const std::string units = "HalvekSCharacter.addOur(0,3,3,3);HalvekSCharacter.addEnemy(22,1,1,8,8,1,2);";
  struct Case {
    std::string script;
    std::string line;  // the statement and its fault
  };
  // The limits are those of the statement, wherever it is read: addOur takes 4 or 5 arguments and
  // is short with 3, and addFriend takes 5 to 7 and is over with 8. The case of
  // HalvekRMap.start(1,2) cuts as many characters from the scene as its usual opening has and puts
  // its own in front, so the text from fieldScene has to begin with exactly that opening.
  for (const auto& [script, line] : {
           Case{fieldScene(hero + "HalvekRCharacter.add(0,2,0,12);"),
                "HalvekRCharacter.add(0,2,0,12): too few arguments: it takes 5 or 6 arguments, and has 4"},
           {"HalvekRMap.start();initialization.start;addMap(maps,field,x);" + hero +
                "initialization.end;HalvekRMap.end();",
            "addMap(maps,field,x): too many arguments: it takes 2 arguments, and has 3, as every comma starts one"},
           {fieldScene(hero, "", "addCharacter(0,2,0,12,12,1,9);"),
            "addCharacter(0,2,0,12,12,1,9): too many arguments: it takes 5 or 6 arguments, and has 7, as every comma "
            "starts one"},
           {fieldScene(hero, "", "HalvekRCharacter.atCoordinate(1,12);"),
            "HalvekRCharacter.atCoordinate(1,12): too few arguments: it takes 3 arguments, and has 2"},
           {BattleScript{.units = units + "HalvekSCharacter.addOur(1,3,3);"}.text(),
            "HalvekSCharacter.addOur(1,3,3): too few arguments: it takes 4 or 5 arguments, and has 3"},
           {BattleScript{.units = units + "HalvekSCharacter.addFriend(4,1,1,5,5,1,2,0);"}.text(),
            "HalvekSCharacter.addFriend(4,1,1,5,5,1,2,0): too many arguments: it takes 5 to 7 arguments, and has 8, as "
            "every comma starts one"},
           {BattleScript{.units = units, .loop = "HalvekSCharacter.atRound(-,3);"}.text(),
            "HalvekSCharacter.atRound(-,3): too few arguments: it takes 3 arguments, and has 2"},
           {"HalvekWindow.shop();shopProps(1);shopItem(2);endWindow;",
            "shopItem(2): too few arguments: it takes 2 arguments, and has 1"},
           {"HalvekSound.stopAll(1);", "HalvekSound.stopAll(1): too many arguments: it takes 0 arguments, and has 1"},
           // The families that the router reads itself, whatever the operation's name.
           {"HalvekRunMode.set(0,1);",
            "HalvekRunMode.set(0,1): too many arguments: it takes 0 or 1 arguments, and has 2, as every comma starts "
            "one"},
           {"HalvekRMap.start(1,2);" + fieldScene(hero).substr(std::string_view("HalvekRMap.start();").size()),
            "HalvekRMap.start(1,2): too many arguments: it takes 0 or 1 arguments, and has 2, as every comma starts "
            "one"},
           {"HalvekSMap.start(1,0);initialization.start;addMap(maps,battle);"
            "HalvekSCharacter.addEnemy(22,1,1,8,8,1,2);initialization.end;HalvekSMap.end();",
            "HalvekSMap.start(1,0): too many arguments: it takes 0 or 1 arguments, and has 2, as every comma starts "
            "one"},
       }) {
    SCOPED_TRACE(line);
    BattleGame game(script);
    // The blocks need some frames to set up their scene and to come to the statement under test,
    // such as the one in the battle's loop.
    game.frames(30);
    // Only the end is compared, as the place named before it differs with the layout of each
    // script.
    EXPECT_THAT(game.takeErrors(), ElementsAre(EndsWith(line)));
  }
}

TEST(Arguments, LeftOffInABlockWhereTheyMayBeTheyAreNoFault) {
  BattleGame game(BattleScript{.units = "HalvekSCharacter.addOur(0,3,3,3);HalvekSCharacter.addEnemy(22,1,1,8,8);"
                                        "HalvekSCharacter.addFriend(4,1,1,5,5,0);SetWeather(0,0,100);MaxRound(20);"});
  EXPECT_TRUE(game.awaitRound(1));
  // Figures left off count as 0 and do not keep their old value: the 100 that the first call puts
  // in the second place is gone at the end, where 40 is followed by four zeros. The call without
  // figures is no fault.
  game.run("HalvekSMapChange.setWeather(0,100);HalvekSMapChange.setWeather();HalvekSMapChange.setWeather(40);");
  EXPECT_THAT(game.battle()->weather, ElementsAre(40, 0, 0, 0, 0));
  // Neither report is about a count. The first concerns the file, and the second an operation that
  // does not exist, so its three arguments have nothing to be measured against.
  game.run("HalvekSound.playMusic(a.wav);HalvekSound.hum(1,2,3);");
  EXPECT_THAT(game.takeErrors(),
              ElementsAre(HasSubstr("HalvekSound.playMusic(a.wav): a.wav: "),
                          EndsWith("HalvekSound.hum(1,2,3): no such operation, so it is passed over")));
}

TEST(Arguments, EmptyParenthesesOfABattleAndItsBlockAreNoFault) {
  std::string script =
      BattleScript{.units = "HalvekSCharacter.addOur(0,3,3,3);HalvekSCharacter.addEnemy(22,1,1,8,8);SetWeather();"}
          .text();
  for (const auto& [given, empty] :
       {std::pair<std::string_view, std::string_view>{"HalvekSMap.start(1)", "HalvekSMap.start()"},
        {"HalvekSAttack.start(0)", "HalvekSAttack.start()"}}) {
    // If the script did not hold the text, find would give npos and replace would throw, so a
    // change in what BattleScript writes cannot turn this into a test of the usual openings.
    script.replace(script.find(given), given.size(), empty);
  }
  BattleGame game(script);
  EXPECT_TRUE(game.awaitRound(1));
  // SetWeather() in the setup gives five zeros, so the battle starts with no weather favoured.
  EXPECT_THAT(game.battle()->weather, ElementsAre(0, 0, 0, 0, 0));
  EXPECT_THAT(game.takeErrors(), IsEmpty());
}

TEST(Arguments, AWrongCountAndAnotherFaultOfTheStatementAreOneLine) {
  // The count, or the text after the closing bracket, is told first; then comes what is wrong with
  // the deed itself, and last that the script is halted. Some of these faults are found at
  // different times: the walker at (40,10) is added before the map is named, so its node can be
  // measured against the limits of (33,20) only later, and yet the two share one line. In the last
  // two cases the word "gift" holds the letters "if", and the report has to be the same whether
  // the condition is true or n was never set.
  for (const auto& [script, line] : {
           std::pair<std::string, std::string>{
               "HalvekRCharacter.add(0,2,0,14);",
               "HalvekRCharacter.add(0,2,0,14): too few arguments: it takes 5 or 6 arguments, and has 4; no field "
               "scene is running"},
           {"HalvekSMapChange.maxRound(1,2);",
            "HalvekSMapChange.maxRound(1,2): too many arguments: it takes 1 argument, and has 2, as every comma starts "
            "one; no battle is running"},
           {fieldScene("HalvekRCharacter.add(1,1,3,10,10);HalvekRCharacter.add(0,99,0,12,12,0,0);"),
            "HalvekRCharacter.add(0,99,0,12,12,0,0): too many arguments: it takes 5 or 6 arguments, and has 7, as "
            "every comma starts one; the officer table has no entry peo99"},
           {"HalvekRMap.start();initialization.start;HalvekRCharacter.add(0,2,0,40,10,0,0);addMap(maps,field);"
            "HalvekRCharacter.add(1,1,3,10,10);initialization.end;HalvekRMap.end();",
            "HalvekRCharacter.add(0,2,0,40,10,0,0): too many arguments: it takes 5 or 6 arguments, and has 7, as "
            "every comma starts one; node (40,10) lies outside the map, whose nodes run from (0,0) to (33,20); the "
            "walker stands there all the same"},
           {"HalvekSound.playEffect(Se99,1);",
            "HalvekSound.playEffect(Se99,1): too many arguments: it takes 1 argument, and has 2, as every comma starts "
            "one; pack \"sound\": there is no sound Se99"},
           {"HalvekSave.keep(save);",
            "HalvekSave.keep(save): too few arguments: it takes 2 arguments, and has 1; it takes save or read, and "
            "then 1; the script is halted"},
           {"Url.get() Var.set(a,1);",
            "Url.get(): \"Var.set(a,1)\" after its closing bracket is not read; a \";\" may be missing; the request "
            "failed: only http and https addresses are requested; the script is halted"},
           // A block that waits for its map before it finds that it has no end.
           {"HalvekSMap.start() x;initialization.start;addMap(maps,battle);initialization.end;",
            "HalvekSMap.start() x: \"x\" after its closing bracket is not read; a \";\" may be missing; the block has "
            "no HalvekSMap.end(); the script is halted"},
           {"HalvekRMap.start() initialization.start;addMap(maps,field);initialization.end;",
            "HalvekRMap.start() initialization.start: \"initialization.start\" after its closing bracket is not read; "
            "a \";\" may be missing; the block has no HalvekRMap.end(); the script is halted"},
           // A speech that the block takes for a block of its own, whether the block runs or not.
           {"Var.set(n,1);if(@n==1);HalvekTalk.set(1,0,a gift) Var.set(b,1);endif;",
            "HalvekTalk.set(1,0,a gift) Var.set(b,1): \"Var.set(b,1)\" after its closing bracket is not read; a \";\" "
            "may be missing; it holds the letters \"if\", so the block of line 1 takes it for the start of a block of "
            "its own, which takes an endif meant for another; the block then takes in the rest of the file"},
           {"if(@n==1);HalvekTalk.set(1,0,a gift) Var.set(b,1);endif;",
            "HalvekTalk.set(1,0,a gift) Var.set(b,1): \"Var.set(b,1)\" after its closing bracket is not read; a \";\" "
            "may be missing; it holds the letters \"if\", so the block of line 1 takes it for the start of a block of "
            "its own, which takes an endif meant for another; the block then takes in the rest of the file"},
       }) {
    SCOPED_TRACE(line);
    StoryGame game(script);
    // Some of the faults come up only after a wait, such as that of a block which first waits for
    // its map, so the frames have to pass before the reports are taken.
    game.frames(10);
    // A second fault reported on a line of its own would make two elements and fail here, even if
    // both texts were right.
    EXPECT_THAT(game.takeErrors(), ElementsAre(EndsWith(line)));
  }
}

}  // namespace
}  // namespace varnel
