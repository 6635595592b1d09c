/*
 * Builds game tables from short XML texts and checks how they are read and how an officer computes
 * with them. tablesOf() wraps the entries in one root element and offers that to the reader of
 * each table, which may also report faults. The Officer fixture makes such tables and a level 5
 * officer from them. Its tests then cover growth, level-ups, equipment, weapon experience and the
 * way back to XML.
 */
#include <array>
#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "game/state/table_files.h"
#include "game/state/v_halvek_member.h"

namespace varnel {
namespace {

using testing::ElementsAre;

/// Every table takes the entries that bear its own word.
Tables tablesOf(const std::string& entries, std::vector<TableFault>* faults = nullptr) {
  Tables tables;
  // Faults go here when the caller passes no list, so a test that does not look at them need not
  // declare one.
  std::vector<TableFault> ignored;
  for (const TableFile& file : tableFiles()) {
    file.read(tables, XmlElement::parse("<any>" + entries + "</any>"), faults ? *faults : ignored);
  }
  return tables;
}

// Numbers are cut, not rounded: 2.9 becomes 2. Keys are compared as text, so "07" does not find
// entry 7 and reads as an empty one. An empty list3 counts as absent, and a range with one number,
// such as 3, gets 0 as its second.
TEST(Tables, ReadWhatIsMissingAsEmptyAndFindNumbersAsTheyAreWritten) {
  const Tables tables = tablesOf(R"(
    <peo7><Name> 甲 </Name><Face>2.9</Face><R>x</R></peo7>
    <Arms1><Strategy><a>4</a><b lv="3">5</b></Strategy><RangeAttack><a>-1,2</a><b>3</b></RangeAttack>
      <Terrain><Terrain5 Addition="110">2</Terrain5></Terrain><Restrain><list2>150</list2><list3/></Restrain></Arms1>
    <Terrain0 meff="1,8">平原</Terrain0><Terrain1 meff=""/>
    <Child1><Type>1</Type></Child1><Child2><Type>2</Type></Child2><Child3><Type>4</Type></Child3>)");

  EXPECT_THAT(tables.chara[7], testing::FieldsAre("甲", 2, 0, 0, 0, 0, testing::_));
  EXPECT_EQ(tables.chara["07"].name, "");
  const ArmsEntry& arms = tables.arms[1];
  EXPECT_THAT(arms.strategyList, ElementsAre(testing::FieldsAre("4", 0), testing::FieldsAre("5", 3)));
  EXPECT_EQ(arms.rangeAttack, (Offsets{{-1, 2}, {3, 0}}));
  EXPECT_THAT(arms.terrain[5], testing::FieldsAre(2, 110));
  EXPECT_EQ(arms.restrain[2], 150);
  EXPECT_FALSE(arms.restrain.find(3));
  EXPECT_THAT(tables.terrain[0].meff, ElementsAre(1, 8));
  EXPECT_THAT(tables.terrain[1].meff, ElementsAre());
  EXPECT_EQ(tables.item[1].slot, Slot::Weapon);
  EXPECT_EQ(tables.item[2].slot, Slot::Equipment);
  // Types 1 and 2 have a slot, while 4 has none and must not fall back to one.
  EXPECT_EQ(tables.item[3].slot, std::nullopt);
}

// An empty field, like Face here, is no fault, and neither is a number with spaces around it. A
// fault names the entry, then the path to the field, with @ in front of an attribute.
TEST(Tables, NameEachNumberFieldThatHoldsNoNumberAndCountItAs0) {
  std::vector<TableFault> faults;
  const Tables tables = tablesOf(R"(
    <peo3><Force>strong</Force><Face></Face><S> 2.5 </S><Must>yes</Must><Weapon lv="two">x</Weapon></peo3>
    <Arms1><Distance>far</Distance><Property><Troops>many</Troops></Property><Strategy><list lv="high">4</list></Strategy>
      <RangeAttack><a>1,b</a></RangeAttack><Terrain><Terrain2 Addition="half">wall</Terrain2></Terrain>
      <Restrain><list3>x</list3></Restrain></Arms1>
    <Strategy1><Cost>free</Cost><Hert>hp_1</Hert></Strategy1><Skill1><Probability>often</Probability></Skill1>
    <Terrain0 meff="1,fire">平原</Terrain0><Props1><Money>cheap</Money><Hp>lots</Hp></Props1><Stage1><Cost>-</Cost></Stage1>
    <Child1><Attack add="+">10</Attack><Can><list2>ok</list2></Can></Child1>)",
                                 &faults);

  const auto fault = [](std::string_view entry, std::string_view field, std::string_view text) {
    return testing::FieldsAre(entry, field, text);
  };
  // The order is that in which the reader takes the fields, not that of the XML: the fault in
  // Strategy comes after those in Restrain, though Strategy is written first.
  EXPECT_THAT(faults, ElementsAre(fault("peo3", "Force", "strong"), fault("peo3", "Must", "yes"),
                                  fault("peo3", "Weapon", "x"), fault("peo3", "Weapon@lv", "two"),
                                  fault("Arms1", "Distance", "far"), fault("Arms1", "Property/Troops", "many"),
                                  fault("Arms1", "RangeAttack/a", "b"), fault("Arms1", "Terrain/Terrain2", "wall"),
                                  fault("Arms1", "Terrain/Terrain2@Addition", "half"),
                                  fault("Arms1", "Restrain/list3", "x"), fault("Arms1", "Strategy/list@lv", "high"),
                                  fault("Strategy1", "Cost", "free"), fault("Skill1", "Probability", "often"),
                                  fault("Terrain0", "@meff", "fire"), fault("Props1", "Money", "cheap"),
                                  fault("Props1", "Hp", "lots"), fault("Stage1", "Cost", "-"),
                                  fault("Child1", "Can/list2", "ok"), fault("Child1", "Attack@add", "+")));
  // The one number in peo3 is 2.5, so this 2 shows that the faults around it do not spoil a good
  // field.
  EXPECT_EQ(tables.chara[3].battleSheet, 2);
  // In "1,b" just the b is at fault. It counts as 0 and the 1 before it is kept.
  EXPECT_EQ(tables.arms[1].rangeAttack, (Offsets{{1, 0}}));
  EXPECT_EQ(tables.arms[1].restrain[3], 0);
  EXPECT_THAT(tables.terrain[0].meff, ElementsAre(1, 0));
  // The price is reported as a fault, yet its text stays in the table as written.
  EXPECT_EQ(tables.props[1].money, "cheap");
  EXPECT_THAT(tables.item[1].bonus[Stat::Attack], testing::FieldsAre(10, 0));
}

class Officer : public testing::Test {
 protected:
  // Declared before officer_, because members are built in this order and the officer's
  // constructor takes the tables. Horse 2 has no entry among them, so it adds nothing to the
  // officer's values.
  const Tables tables_ = tablesOf(R"(
    <peo1><Force>75</Force><Intelligence>40</Intelligence><Arms>1</Arms><MaxTroops>753</MaxTroops>
      <MaxStrategy>9</MaxStrategy><Motto kind="old">慎</Motto><Horse id="9">2</Horse></peo1>
    <Arms1><Property><Attack>A</Attack><Spirit>C</Spirit><Troops>10</Troops><Strategy>2</Strategy></Property></Arms1>
    <Child1><MaxLv>5</MaxLv><Attack add="2">10</Attack><Hp add="1">7</Hp></Child1>)");
  VHalvekMember officer_{tables_, "1", 5};
};

TEST_F(Officer, GrowsByGradeAndAttribute) {
  // The four numbers belong to attributes below 50, from 50, from 70 and from 90. Grades are
  // case-sensitive: "s" and the empty grade have an empty list, which fills the array with zeros,
  // so no growth is expected.
  const std::map<std::string, std::array<int, 4>> growth{{"S", {1, 2, 3, 4}}, {"A", {1, 2, 3, 3}}, {"B", {1, 2, 2, 3}},
                                                         {"C", {1, 1, 2, 2}}, {"s", {}},           {"", {}}};
  for (const auto& [grade, byBand] : growth) {
    for (const auto& [attribute, band] : std::map<int, int>{{49, 0}, {50, 1}, {69, 1}, {70, 2}, {89, 2}, {90, 3}})
      EXPECT_EQ(VHalvekMember::upValue(grade, attribute), byBand[band]) << grade << attribute;
  }
}

TEST_F(Officer, KeepsAHalfUntilTheNextLevelWhichHealsNothing) {
  // The values fit half the attribute plus growth for five levels. Force 75 with grade A grows by
  // 3, so 37.5 + 5 * 3 = 52.5, and Intelligence 40 with grade C gives 20 + 5 * 1 = 25.
  EXPECT_EQ(officer_.data()["Attack"].text, "52.5");
  EXPECT_EQ(std::tuple(officer_.attack(), officer_.spirit(), officer_.pantTroops()), std::tuple(52, 25, 200));
  // Experience above 100 is cut to 100.
  officer_.setExp(130);
  EXPECT_EQ(officer_.exp(), 100);

  officer_.lvUp();
  // The half is dropped before the growth is added: 52 + 3 = 55, not 55.5.
  EXPECT_EQ(officer_.data()["Attack"].text, "55");
  EXPECT_EQ(std::tuple(officer_.lv, officer_.exp()), std::tuple(6, 0));
  // The maximum rises by the 10 of the troop type, from 753 + 5 * 10 = 803 to 813, while the
  // troops present stay at 803. Strategy points behave the same way with 19 and 21.
  EXPECT_EQ(std::tuple(officer_.troops, officer_.maxTroops()), std::tuple(803, 813));
  EXPECT_EQ(std::tuple(officer_.strategy, officer_.maxStrategy()), std::tuple(19, 21));
}

TEST_F(Officer, OnlyWeaponsAndArmourCountTheirLevel) {
  // At level 3 a weapon or armour gives 10 + 3 * 2 = 16 attack and 7 + 3 * 1 = 10 troops. A helmet
  // or horse gives the plain 10 and 7 despite the level in its slot.
  for (const auto& [slot, attack, troops] :
       {std::tuple(Slot::Helmet, 10, 7), {Slot::Equipment, 16, 10}, {Slot::Weapon, 16, 10}, {Slot::Horse, 10, 7}}) {
    // A copy for each slot keeps the pieces of earlier rounds from adding up.
    VHalvekMember equipped = officer_;
    equipped.slot(slot) = {.item = "1", .lv = "3"};
    EXPECT_EQ(equipped.attack(), 52 + attack);
    EXPECT_EQ(equipped.maxTroops(), 803 + troops);
  }
}

// Starting from 98, a gain of 2 reaches 100, which raises the level and sets experience to 0. A
// gain of 300 also raises it by one level, and the rest is lost. At MaxLv 5, or with item 0 in the
// slot, nothing changes.
TEST_F(Officer, AWeaponGainsOneLevelAtATimeUpToItsHighest) {
  const struct {
    std::string item, level;
    int gain;
    std::string levelAfter, expAfter;
  } cases[]{{"1", "1", 1, "1", "99"},
            {"1", "1", 2, "2", "0"},
            {"1", "4", 300, "5", "0"},
            {"1", "5", 3, "5", "98"},
            {"0", "1", 3, "1", "98"}};
  for (const auto& [item, level, gain, levelAfter, expAfter] : cases) {
    // The reference points into the officer's own slot, so it shows what setWeaponExp() changes
    // there.
    SlotContent& weapon = officer_.slot(Slot::Weapon) = {item, "2", level, "98"};
    officer_.setWeaponExp(gain);
    EXPECT_EQ(weapon.lv, levelAfter);
    EXPECT_EQ(weapon.exp, expAfter);
  }
}

TEST_F(Officer, ComesBackFromItsElementUnchangedWithChildrenThatWeDoNotKnow) {
  officer_.troops = 17;
  officer_.must = 1;
  // Negative experience is kept as it is, unlike a value above 100.
  officer_.setExp(-5);
  const XmlElement saved = officer_.data();
  EXPECT_EQ(saved.name, "peo1");
  // Motto is unknown to the officer but must survive with its attribute, as must the id on Horse.
  // Helmet and Weapon were not in the source element and are written with their empty values.
  for (const char* child : {"<Motto kind='old'>慎</Motto>", "<Horse id='9'>2</Horse>", "<Helmet>0</Helmet>",
                            "<Weapon lv='1' exp='0'>0</Weapon>", "<Troops>17</Troops>", "<Exp>-5</Exp>",
                            "<Must>1</Must>", "<Index>1</Index>"}) {
    EXPECT_THAT(saved.children, testing::Contains(XmlElement::parse(child))) << child;
  }
  EXPECT_EQ(VHalvekMember(tables_, XmlElement::parse(saved.toString())).data(), saved);
}

}  // namespace
}  // namespace varnel
