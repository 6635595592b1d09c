/*
 * Taps through the equipment window and checks which pieces move between the inventory and an
 * officer's slots. EquipmentGame fills the inventory, opens the window and gives access to the
 * first officer's slots. Expected pieces are written as id, item, level and experience, joined by
 * colons. A piece must never be lost or doubled, whatever is tapped.
 */
#include "game/windows/window_game.h"

namespace varnel {
namespace {

using testing::ElementsAre;

constexpr Point itemRow(int row) { return {650, 120 + 40.0 * row}; }
// Relies on the numeric values of Slot: each step moves the square 60 to the right, starting at
// 445.
constexpr Point slotSquare(Slot slot) { return {445 + 60.0 * static_cast<int>(slot), 50}; }

/// Officer 1 may use every item, and officer 2 none.
struct EquipmentGame : WindowGame {
  explicit EquipmentGame(ItemsList inventory, TestSetup setup = {})
      : WindowGame("HalvekMember.add(1);HalvekMember.add(2);" + kField + "Wait.ctrl();", std::move(setup)) {
    // The inventory has to be in place before the tap on the side button opens the window.
    // Wait.ctrl() in the script keeps the field still meanwhile.
    state().itemsList = std::move(inventory);
    tap(sideButton(3));
  }

  SlotContent& slot(Slot which) { return state().memberList.front()->slot(which); }
};

TEST(Equipment, AWeaponSwapsWithTheOneInTheSlotAndKeepsItsGrowth) {
  EquipmentGame game({{"7", "2", "1", "40"}, {"8", "2", "3", "5"}, {"9", "4", "1"}});
  game.tap(itemRow(0));
  EXPECT_TRUE(game.shows("42/42"));
  // Row 0 now holds piece 8, as 7 has left the list. The two trade places, and 7 goes to the end
  // of the inventory with its 40 experience.
  game.tap(itemRow(0));
  EXPECT_TRUE(game.shows("46/46"));
  EXPECT_THAT(inventoryOf(game), ElementsAre("9:4:1:0", "7:2:1:40"));

  game.tap(slotSquare(Slot::Weapon));
  EXPECT_THAT(inventoryOf(game), ElementsAre("9:4:1:0", "7:2:1:40", "8:2:3:5"));
  EXPECT_FALSE(game.slot(Slot::Weapon).isFilled());
  game.tap(kCloseButton);
  EXPECT_FALSE(game.hasWindow());
  EXPECT_EQ(game.timesResumed(), 0);
}

TEST(Equipment, AHelmetLosesItsLevel) {
  EquipmentGame game({{"7", "1", "3", "40"}});
  game.tap(itemRow(0));
  EXPECT_TRUE(game.shows("100/120"));
  game.tap(slotSquare(Slot::Helmet));
  // Level 3 and experience 40 both come back as 0, while a weapon would keep them.
  EXPECT_THAT(inventoryOf(game), ElementsAre("7:1:0:0"));
}

TEST(Equipment, ExactlyOnePieceMovesWhateverTheIds) {
  for (const std::string id : {"", "5"}) {
    EquipmentGame game({{id, "99", "1"}, {id, "2", "1"}, {id, "2", "2"}, {id, "3", "1"}});
    // Item 99 is unknown and gets no row, so row 1 is the second piece of item 2, with level 2. As
    // all ids are equal here, looking the piece up by id would take the wrong one.
    game.tap(itemRow(1));
    EXPECT_EQ(game.slot(Slot::Weapon).lv, "2");
    EXPECT_THAT(inventoryOf(game), ElementsAre(id + ":99:1:0", id + ":2:1:0", id + ":3:1:0"));
  }
}

TEST(Equipment, WhatNoSlotCouldHoldStaysInTheInventory) {
  // Item 0 is a weapon by its type, but 0 in a slot means empty, so wearing it would lose it. Item
  // 5 has a type without a slot.
  const std::string table =
      "<data><Child0><Type>1</Type><Can><list1>1</list1></Can></Child0>"
      "<Child5><Type>7</Type><Can><list1>1</list1></Can></Child5></data>";
  EquipmentGame game({{"7", "0", "1"}, {"8", "5", "1"}}, {.files = {{"initialization/Item.wdr", table}}});
  for (const Point place : {itemRow(0), itemRow(1), itemRow(2), slotSquare(Slot::Weapon)}) game.tap(place);
  EXPECT_THAT(inventoryOf(game), ElementsAre("7:0:1:0", "8:5:1:0"));
}

TEST(Equipment, AnotherOfficerSeesOnlyWhatTheirTroopTypeCanUse) {
  EquipmentGame game({{"7", "2", "1"}});
  EXPECT_TRUE(game.shows("长剑"));
  game.tapText("乙");
  EXPECT_FALSE(game.shows("长剑"));
  game.tap(itemRow(0));
  EXPECT_THAT(inventoryOf(game), ElementsAre("7:2:1:0"));
}

TEST(Equipment, AnEmptyPartyLeavesAWindowThatCloses) {
  WindowGame game(kField + "Wait.ctrl();");
  game.tap(sideButton(3));
  // With no officer there is nobody to select or to equip, so these taps must do nothing.
  for (const Point place : {Point{20, 5}, itemRow(0), slotSquare(Slot::Helmet)}) game.tap(place);
  EXPECT_TRUE(game.hasWindow());
  game.tap(kCloseButton);
  EXPECT_FALSE(game.hasWindow());
}

}  // namespace
}  // namespace varnel
