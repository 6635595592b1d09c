/*
 * Covers money, consumables and equipment as scripts give them, the shop that sells them and the
 * luggage window that lists them. A shop command takes the statements after it as its stock up to
 * endWindow, shows them as rows and holds the script until the window is closed. Purchases go into
 * the same lists that the add commands fill. Several tests deal with a stock that is not ended
 * properly, since that decides which statements still run.
 */
#include "game/windows/window_game.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

constexpr Point buyButton(int row) { return {330, 52 + 60.0 * row}; }

TEST(Goods, ScriptsGiveMoneyConsumablesAndEquipment) {
  WindowGame game(
      "HalvekWindow.addMoney(30);HalvekWindow.addMoney(-50);HalvekWindow.addMoney(much);HalvekWindow.addProps(3);"
      "HalvekWindow.addProps(03);HalvekWindow.addItem(2,1);HalvekWindow.addItem(2,1);HalvekWindow.title(渡口,夜);");
  // 30 - 50 = -20: money may fall below zero, and "much" counts as 0.
  EXPECT_EQ(game.state().money, -20);
  ASSERT_EQ(game.state().propsList.size(), 1U);
  // 3 and 03 name the same consumable, so they add up in one record. Equal equipment is not
  // merged: each piece gets a new id.
  EXPECT_EQ(game.state().propsList[0].num, 2);
  EXPECT_THAT(inventoryOf(game), ElementsAre("2:2:1:0", "3:2:1:0"));
  EXPECT_EQ(game.state().rMapTitle, "渡口");
  EXPECT_EQ(game.timesResumed(), 1);
}

TEST(Shop, APurchaseNeedsTheFullPrice) {
  struct Case {
    int money;
    int left;
    std::size_t owned;
    std::string_view message;
  };
  // The price is 50, so 49 buys nothing and exactly 50 is enough and leaves 0.
  for (const auto [money, left, owned, message] : {Case{49, 49, 0, "银两不足！"}, Case{50, 0, 1, "买入一个药草"}}) {
    WindowGame game(fmt::format("HalvekWindow.addMoney({});HalvekWindow.shop();shopProps(1);endWindow;", money));
    game.tapText("購入");
    EXPECT_EQ(game.state().money, left);
    EXPECT_EQ(game.state().propsList.size(), owned);
    EXPECT_TRUE(game.shows(message));
    EXPECT_TRUE(game.shows(std::to_string(left)));
  }
}

TEST(Shop, EveryPieceIsARecordOfItsOwnAndOnlyClosingResumes) {
  // The blank statement between the two goods is skipped and does not end the stock. The level
  // keeps its leading space, which is why it returns in the message and in the inventory.
  WindowGame game("HalvekWindow.addMoney(250);HalvekWindow.shop();shopProps(1); ;shopItem(2, 3);endWindow;");
  for (int purchase = 0; purchase < 2; ++purchase) {
    game.tap(buyButton(1));
    EXPECT_TRUE(game.shows("买入 3级长剑"));
    // If this tap also bought something, the loop would cost more than 2 * 100 and leave less than
    // 50 of the 250.
    game.tap(buyButton(1));  // This only closes the message.
  }
  EXPECT_THAT(inventoryOf(game), ElementsAre("2:2: 3:0", "3:2: 3:0"));
  EXPECT_EQ(game.state().money, 50);
  EXPECT_EQ(game.timesResumed(), 0);
  game.tap(kCloseButton);
  EXPECT_THAT(game.texts(), ElementsAre());
  EXPECT_EQ(game.timesResumed(), 1);
}

TEST(Shop, TheStockEndsAtTheFirstStrangerAndMissingEntriesAreFree) {
  // Item 99 has no entry, so it costs nothing and can be bought without money. The first Var.set()
  // ends the stock and is lost, while the second runs once the shop is closed.
  WindowGame game("HalvekWindow.shop();shopProps(99);Var.set(dropped,1);Var.set(kept,1);");
  EXPECT_TRUE(game.shows("两"));
  game.tap(buyButton(0));
  EXPECT_EQ(game.state().propsList.at(0).index, "99");
  game.tap({});
  game.tap(kCloseButton);
  EXPECT_EQ(game.var("dropped"), "null");
  EXPECT_EQ(game.var("kept"), "1");
  EXPECT_THAT(game.takeErrors(),
              ElementsAre("error: script/MainSLG.vf:1: Var.set(dropped,1): it ends the shop's stock in place of "
                          "endWindow, and is dropped"));
}

TEST(Shop, AStatementThatEndsTheStockInPlaceOfEndWindowIsNamedOnce) {
  struct Case {
    std::string_view town;
    std::vector<std::string> errors;
  };
  const std::string dropped = ": it ends the shop's stock in place of endWindow, and is dropped";
  for (const auto& [town, errors] : {
           // A function's body runs in front of what follows its call, so the stock takes that in.
           Case{"function sell();HalvekWindow.shop();shopProps(1);endfunction;\nCall.sell();\nVar.set(dropped,1);",
                {"error: town.vf:3: Var.set(dropped,1)" + dropped}},
           Case{"HalvekWindow.shop();shopProps(1);\n  endwindow ;", {"error: town.vf:2: endwindow" + dropped}},
           Case{"HalvekWindow.shop();shopProps(1);\nendWindow();", {}},
       }) {
    // The outer script loads the town again after each visit, so the same faulty stock is read
    // several times and yet must be reported once.
    StoryGame game("Mark.next;Load.script(town.vf);Mark.goto(next);",
                   {.files = {{"town.vf", std::string(town) + "Var.set(kept,1);"}}});
    for (int visit = 1; visit <= 2; ++visit) {
      EXPECT_TRUE(game.shows("药草")) << town;
      game.tap(kCloseButton);
      // One frame lets the script run on from the closed shop, around the loop and into the next
      // visit.
      game.frames(1);
    }
    EXPECT_EQ(game.var("dropped"), "null");
    EXPECT_EQ(game.var("kept"), "1");
    EXPECT_EQ(game.takeErrors(), errors) << town;
  }
}

TEST(Shop, AStockWithoutEndWindowTakesInTheRestOfTheFileWithOneLine) {
  // A loop of scenes around a town whose shop ends its file: each visit starts the town anew.
  StoryGame game("Mark.next;Load.script(town.vf);Mark.goto(next);",
                 {.files = {{"town.vf", "HalvekWindow.addMoney(300);\nHalvekWindow.shop();shopProps(1);"}}});
  for (int visit = 1; visit <= 2; ++visit) {
    EXPECT_TRUE(game.shows("药草"));
    // Each visit adds 300, which shows that the town starts at its first statement and does not
    // carry on behind the shop.
    EXPECT_EQ(game.state().money, 300 * visit);
    game.tap(kCloseButton);
    game.frames(1);
  }
  EXPECT_THAT(game.takeErrors(), ElementsAre("error: town.vf:2: HalvekWindow.shop(): the stock has no endWindow, so it "
                                             "takes in the rest of the file"));
}

TEST(Shop, DetailsFollowThePointerAndCountLevelsFrom1) {
  WindowGame game("HalvekWindow.shop();shopItem(2,1);shopItem(2,3);shopProps(1);endWindow;");
  game.host().move(buyButton(0));
  // Level 1 gives the plain bonus of 10. Level 3 below adds 2 for each of the two levels above the
  // first: 10 + 2 * 2 = 14.
  EXPECT_EQ(game.placeOf("+10").origin(), (Point{610, 30}));
  game.host().move(buyButton(1));
  EXPECT_THAT(game.texts(), IsSupersetOf({"+14", "长剑的来历"}));
  EXPECT_FALSE(game.shows("+10"));
  game.host().move(buyButton(2));
  EXPECT_EQ(game.placeOf("+30").origin(), (Point{700, 30}));
  // This point lies on none of the rows, so the details must disappear.
  game.host().move({600, 460});
  EXPECT_FALSE(game.shows("止血"));
}

TEST(Shop, SmoothsAllEightIconsOfItsDetails) {
  WindowGame game("HalvekWindow.shop();shopItem(2,1);endWindow;");
  game.host().move(buyButton(0));
  // Two columns, of five and of three icons, 25 pixels apart.
  for (const Point column : {Point{570, 30}, {660, 30}}) {
    // The last icons are at y 30 + 4 * 25 = 130 in the left column and 30 + 2 * 25 = 80 in the
    // right one.
    for (int row = 0; row < (column.x == 570 ? 5 : 3); ++row) {
      const Point icon = column + Point{0, 25.0 * row};
      EXPECT_EQ(smoothedAt(game.host().stage(), icon), true) << icon.x << "," << icon.y;
    }
  }
}

TEST(Luggage, ListsConsumablesThenEquipmentAndChangesNothing) {
  WindowGame game("HalvekWindow.addItem(2,3);HalvekWindow.addProps(1);HalvekWindow.addProps(99);" + kField +
                  "Wait.ctrl();");
  // A consumable that is used up keeps its record and is still listed, as 0个.
  game.state().propsList[0].num = 0;
  game.tap(sideButton(4));
  game.tapText("确认");
  // The sword was added first but stands below both consumables, at y 180.
  EXPECT_EQ(game.placeOf("0个").origin(), (Point{200, 35}));
  EXPECT_EQ(game.placeOf("1个").origin(), (Point{200, 95}));
  EXPECT_EQ(game.placeOf("Lv:3").origin(), (Point{100, 180}));
  game.tap(kCloseButton);
  EXPECT_FALSE(game.hasWindow());
  EXPECT_THAT(inventoryOf(game), ElementsAre("2:2:3:0"));
  EXPECT_EQ(game.timesResumed(), 0);
}

}  // namespace
}  // namespace varnel
