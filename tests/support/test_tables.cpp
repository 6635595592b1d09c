/*
 * Builds the XML tables of the test game as strings, from one small builder per kind of entry.
 * `testTables` joins the entries, wraps them in a root element and returns them by path. The
 * tables refer to each other by number: officers name arms and a skill, arms name strategies and
 * terrain codes, and items list arms, so a number changed in one place must be followed in the
 * others.
 */
#include "support/test_tables.h"

#include <fmt/format.h>

namespace varnel {
namespace {

// Offsets as x,y: the four tiles that share an edge, without the diagonals.
constexpr std::string_view kBeside = "<a>0,-1</a><a>-1,0</a><a>1,0</a><a>0,1</a>";
// Used alone, as for arms 2, this leaves out the adjacent tiles, so such a unit reaches two tiles
// away but not one.
constexpr std::string_view kTwoAway = "<a>0,-2</a><a>-2,0</a><a>2,0</a><a>0,2</a>";

/// Every attribute is 60, and nothing grows but troops: so every stat is 30, and at level 1 a blow with a draw of 0.5
/// takes 26 of 100 troops.
std::string officer(int number, std::string_view name, int arms, int skill = 0) {
  // The number stands in both the opening and the closing tag, so officer 4 becomes `<peo4>` to
  // `</peo4>`. MaxTroops of 90 and the growth of 10 in `arms` make the 100 troops of level 1.
  return fmt::format(
      "<peo{0}><Name>{1}</Name><Face>0</Face><R>0</R><S>0</S><Introduction>{1}的生平</Introduction><Force>60</Force>"
      "<Intelligence>60</Intelligence><Command>60</Command><Agile>60</Agile><Luck>60</Luck><Arms>{2}</Arms>"
      "<Skill>{3}</Skill><MaxTroops>90</MaxTroops><MaxStrategy>20</MaxStrategy></peo{0}>",
      number, name, arms, skill);
}

/// Terrain 1 costs 2, terrain 4 is a wall, and the others cost 1.
std::string arms(int number, std::string_view name, int type, std::string_view range,
                 std::string_view strategies = "") {
  std::string terrain;
  // The same six codes that Terrain.wdr defines below; a new terrain needs an entry in both
  // places.
  for (const int code : {0, 1, 4, 5, 7, 13}) {
    // The cost of 100 lies far beyond the Distance of 5 written below, which makes code 4 a wall.
    // Code 1 gets 2, and codes 0, 5, 7 and 13 get 1.
    terrain += fmt::format("<Terrain{0} Addition='100'>{1}</Terrain{0}>", code, code == 4 ? 100 : code == 1 ? 2 : 1);
  }
  return fmt::format(
      "<Arms{0}><Name>{1}</Name><Introduction>{1}的特点</Introduction><Arms_type>{2}</Arms_type><Distance>5</Distance>"
      "<Property><Troops>10</Troops></Property><RangeAttack>{3}</RangeAttack><RangeAttackTarget><a>0,0</a>"
      "</RangeAttackTarget><Strategy>{4}</Strategy><Terrain>{5}</Terrain></Arms{0}>",
      number, name, type, range, strategies, terrain);
}

/// Each costs 5, and reaches the caster's own tile and those one or two away in a line.
std::string strategy(int number, std::string_view name, int type, int belong, std::string_view more) {
  // The range comes to nine tiles: the caster's own, four beside it and four two away. `more`
  // lands between Range and Att, so it can carry whatever elements a single strategy needs, such
  // as Hert or Status.
  return fmt::format(
      "<Strategy{0}><Name>{1}</Name><Icon>icon</Icon><Img>strip</Img><Num>6</Num><At>3</At><Cost>5</Cost><Type>{2}</"
      "Type>"
      "<Belong>{3}</Belong><Range><a>0,0</a>{4}{5}</Range>{6}<Att><a>0,0</a></Att></Strategy{0}>",
      number, name, type, belong, kBeside, kTwoAway, more);
}

std::string skill(int number, std::string_view name, int type) {
  return fmt::format(
      "<Skill{0}><Name>{1}</Name><Type>{2}</Type><Probability>100</Probability><Introduction>{1}的效果</Introduction></"
      "Skill{0}>",
      number, name, type);
}

std::string item(int number, std::string_view name, int type, std::string_view bonus) {
  return fmt::format(
      "<Child{0}><Name>{1}</Name><Icon>goods</Icon><Money>100</Money><Type>{2}</Type><MaxLv>3</MaxLv>{3}"
      "<Introduction>{1}的来历</Introduction><Can><list1>1</list1></Can></Child{0}>",
      number, name, type, bonus);
}

std::string table(const std::string& entries) { return "<data>" + entries + "</data>"; }

}  // namespace

// Officers 1 to 3 and 21 to 23 cover arms 1 to 3 once each, and officer 4 is a second one of arms
// 1. The last entry, g.vf, is plain text with a CR LF line break and no root element.
GameFiles testTables() {
  std::string officers = officer(1, "甲", 1) + officer(2, "乙", 2) + officer(3, "丙", 3) + officer(4, "丁", 1) +
                         officer(21, "兵", 1) + officer(22, "弓", 2) + officer(23, "巫", 3);
  // Adds officers 11 to 16, one per skill, so a test can pick a skill by its officer. Skill 4
  // gives officer 14, named 将4, with arms 3, the only arms that have strategies; the other five
  // get arms 1.
  for (int skill = 1; skill <= 6; ++skill)
    officers += officer(10 + skill, fmt::format("将{}", skill), skill == 4 ? 3 : 1, skill);

  return {
      {"initialization/chara.wdr", table(officers)},
      {"initialization/Arms.wdr",
       table(arms(1, "步兵", 0, kBeside) + arms(2, "弓兵", 0, kTwoAway) +
             arms(3, "策士", 1, kBeside,
                  "<a>1</a><a>8</a><a>5</a><a>6</a><a>7</a><a>2</a><a lv='2'>3</a><a lv='2'>4</a>"))},
      {"initialization/Strategy.wdr",
       table(strategy(1, "火", 1, 1, "<Hert>1</Hert>") +
             strategy(2, "风", 2, 1, "<Hert>1</Hert><Att><a>0,0</a><a>0,1</a></Att>") +
             strategy(3, "水", 3, 1, "<Hert>1.5</Hert>") + strategy(4, "地", 4, 1, "<Hert>2</Hert>") +
             strategy(5, "弱", 5, 1, "<Hert>0.5</Hert><Status>6</Status>") +
             strategy(6, "毒", 6, 1, "<Hert>0.5</Hert><Type2>poison_1</Type2>") + strategy(7, "醒", 7, 0, "") +
             strategy(8, "疗", 8, 0, "<Hert>hp_1</Hert>") + strategy(100, "", 0, 0, "") + strategy(101, "", 0, 0, "") +
             strategy(102, "", 0, 0, ""))},
      {"initialization/Skill.wdr", table(skill(1, "挡", 1) + skill(2, "扫", 0) + skill(3, "连", 0) + skill(4, "算", 3) +
                                         skill(5, "慑", 0) + skill(6, "溃", 0))},
      {"initialization/Terrain.wdr",
       table(
           "<Terrain0 meff='1,2,3,4,5,6,7,8'>平原</Terrain0><Terrain1 "
           "meff='1,3'>树林</Terrain1><Terrain4>山崖</Terrain4>"
           "<Terrain5 meff='8'>营寨</Terrain5><Terrain7 meff='8'>村庄</Terrain7><Terrain13 meff='3'>河流</Terrain13>")},
      {"initialization/Props.wdr",
       table("<Props1><Name>药草</Name><Icon>goods</Icon><Money>50</Money><Hp>30</Hp><Introduction>止血</"
             "Introduction></Props1>"
             "<Props2><Name>清酒</Name><Icon>goods</Icon><Money>80</Money><Mp>10</Mp></Props2>")},
      {"initialization/Stage.wdr", table("<Stage1><Img>fire</Img><MaxIndex>1</MaxIndex><Cost>2</Cost></Stage1>"
                                         "<Stage2><Img>fire</Img><MaxIndex>0</MaxIndex><Cost>-1</Cost></Stage2>")},
      {"initialization/Item.wdr",
       table(item(1, "铁盔", 0, "<Defense>3</Defense><Hp>20</Hp>") + item(2, "长剑", 1, "<Attack add='2'>10</Attack>") +
             item(3, "皮甲", 2, "<Defense add='1'>5</Defense>") + item(4, "骏马", 3, "<Breakout>4</Breakout>"))},
      {"initialization/g.vf", "第一行\r\n第二行"},
  };
}

}  // namespace varnel
