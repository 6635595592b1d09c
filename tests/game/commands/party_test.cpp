/*
 * Checks the commands that fill and change the party: joining, leaving, the must mark, the sortie
 * list and equipment. The first statements run as the game is built and later ones through run(),
 * and the results are read from the state's own lists.
 */
#include <gmock/gmock.h>

#include "support/story_game.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(Party, ANewcomerStartsFromTheAverageLevel) {
  StoryGame game("HalvekMember.add(1,4);HalvekMember.add(2,1);HalvekMember.add(3,3);");
  // Without an offset the newcomer gets level 6. An offset of 2 makes 8, -10 would make -4 and is
  // raised to 1, and x counts as no offset.
  for (const auto& [offset, level] : {std::pair("", 6), {",2", 8}, {",-10", 1}, {",x", 6}}) {
    game.run(std::string("HalvekMember.add(4") + offset + ")");
    EXPECT_EQ(game.state().memberList.back()->lv, level) << offset;
    // Taken out again so that the next round averages over the same three members.
    game.run("HalvekMember.remove(4)");
  }
}

TEST(Party, CommandsTakeTheFirstOfAnIndexAndPassOverStrangersAndOnlyTheSortieNamesThem) {
  // Officer 1 joins twice and remove(1) takes the earlier entry, which leaves officer 2 and then
  // the second officer 1 at level 3. Officer 9 never joins.
  StoryGame game(
      "HalvekMember.add(1);HalvekMember.add(2);HalvekMember.add(1,2);HalvekMember.remove(1);HalvekMember.remove(9);"
      "HalvekMember.setMust(1);HalvekMember.setMust(9);HalvekMember.preWar(2);HalvekMember.preWar(9);"
      "HalvekMember.preWar(2);HalvekMember.addEquipment(9,1);");
  // A reference, so that the check after clear() sees the live list.
  const auto& party = game.state().memberList;
  ASSERT_EQ(party.size(), 2);
  EXPECT_EQ(std::tuple(party[0]->index, party[0]->must, party[1]->lv, party[1]->must), std::tuple(2, 0, 3, 1));
  EXPECT_THAT(game.state().perWarList, ElementsAre(2, 2));
  EXPECT_EQ(game.var("HalvekItemObjectId"), "null");
  EXPECT_THAT(game.takeErrors(), ElementsAre(testing::EndsWith("HalvekMember.preWar(9): officer 9 is not in the "
                                                               "party, so the sortie list is left as it was")));
  game.run("HalvekMember.clear()");
  EXPECT_TRUE(party.empty());
}

TEST(Party, EquipmentTakesAnIdForEachSlotThatItFills) {
  StoryGame game(
      "HalvekMember.add(1);HalvekMember.addEquipment(1,0,3,2,x,5,4);Var.set(HalvekItemObjectId,9);"
      "HalvekMember.addEquipment(1,1);");
  const VHalvekMember& officer = *game.state().memberList.at(0);
  // The second field is the id. The horse slot takes 3 after the 2 given here, the unfilled weapon
  // slot takes none, and once the counter is set to 9 the next slot gets 10.
  EXPECT_THAT(officer.slot(Slot::Equipment), FieldsAre("3", "2", "2", "0"));
  EXPECT_THAT(officer.slot(Slot::Horse), FieldsAre("4", "3", "0", "0"));
  EXPECT_THAT(officer.slot(Slot::Helmet), FieldsAre("1", "10", "0", "0"));
  EXPECT_FALSE(officer.slot(Slot::Weapon).isFilled());
}

}  // namespace
}  // namespace varnel
