#include "game/state/table_files.h"

#include "engine/core/v_string.h"

namespace varnel {
namespace {

int integer(const XmlElement& parent, std::string_view child) { return toInteger(parent[child].text); }

std::string attribute(const XmlElement& element, std::string_view name) { return element.attribute(name).value_or(""); }

/// The children that are named by `word` and a number.
template <class Read>
auto readTable(const XmlElement& parent, std::string_view word, Read read) {
  Table<decltype(read(parent))> table;
  for (const XmlElement& child : parent.children) {
    if (child.name.starts_with(word)) table.add(child.name.substr(word.size()), read(child));
  }
  return table;
}

/// The children "list<N>" that have a text.
Table<int> readNumbersByArms(XmlElement list) {
  std::erase_if(list.children, [](const XmlElement& child) { return child.text.empty(); });
  return readTable(list, "list", [](const XmlElement& child) { return toInteger(child.text); });
}

Offsets readOffsets(const XmlElement& list) {
  Offsets offsets;
  for (const XmlElement& item : list.children) {
    const std::vector<std::string> pair = VString::split(item.text + ",", ",");
    offsets.push_back({toInteger(pair[0]), toInteger(pair[1])});
  }
  return offsets;
}

OfficerEntry readOfficer(const XmlElement& entry) {
  return {.name = entry["Name"].text,
          .face = integer(entry, "Face"),
          .walkerSheet = integer(entry, "R"),
          .battleSheet = integer(entry, "S"),
          .maxTroops = integer(entry, "MaxTroops"),
          .maxStrategy = integer(entry, "MaxStrategy"),
          .element = entry};
}

ArmsEntry::Ground readGround(const XmlElement& ground) {
  return {toInteger(ground.text), toInteger(attribute(ground, "Addition"))};
}

ArmsEntry readArms(const XmlElement& entry) {
  const XmlElement& property = entry["Property"];
  ArmsEntry arms{.name = entry["Name"].text,
                 .introduction = entry["Introduction"].text,
                 .type = integer(entry, "Arms_type"),
                 .moveType = integer(entry, "MoveType"),
                 .distance = integer(entry, "Distance"),
                 .troopsGrowth = integer(property, "Troops"),
                 .strategyGrowth = integer(property, "Strategy"),
                 .rangeAttack = readOffsets(entry["RangeAttack"]),
                 .rangeAttackTarget = readOffsets(entry["RangeAttackTarget"]),
                 .terrain = readTable(entry["Terrain"], "Terrain", readGround),
                 .restrain = readNumbersByArms(entry["Restrain"])};
  for (std::size_t stat = 0; stat < kBattleStats.size(); ++stat)
    arms.grades.values[stat] = property[kStatNames[stat]].text;
  for (const XmlElement& item : entry["Strategy"].children) {
    arms.strategyList.push_back({item.text, toInteger(attribute(item, "lv"))});
  }
  return arms;
}

StrategyEntry readStrategy(const XmlElement& entry) {
  return {.name = entry["Name"].text,
          .icon = entry["Icon"].text,
          .img = entry["Img"].text,
          .num = integer(entry, "Num"),
          .at = integer(entry, "At"),
          .cost = integer(entry, "Cost"),
          .type = integer(entry, "Type"),
          .type2 = entry["Type2"].text,
          .status = integer(entry, "Status"),
          .belong = integer(entry, "Belong"),
          .range = readOffsets(entry["Range"]),
          .att = readOffsets(entry["Att"]),
          .hert = entry["Hert"].text,
          .written = {entry["Cost"].text, entry["Type"].text, entry["Belong"].text}};
}

SkillEntry readSkill(const XmlElement& entry) {
  return {entry["Name"].text, entry["Introduction"].text, integer(entry, "Type"), integer(entry, "Probability")};
}

TerrainEntry readTerrain(const XmlElement& entry) {
  TerrainEntry terrain{entry.text};
  const std::string types = attribute(entry, "meff");
  if (types.empty()) return terrain;
  for (const std::string& type : VString::split(types, ",")) terrain.meff.push_back(toInteger(type));
  return terrain;
}

GoodsEntry readGoods(const XmlElement& entry) {
  return {entry["Name"].text, entry["Icon"].text, entry["Introduction"].text, entry["Money"].text};
}

PropsEntry readProps(const XmlElement& entry) {
  PropsEntry props{readGoods(entry)};
  for (std::size_t stat = 0; stat < kStatNames.size(); ++stat) {
    props.values.values[stat] =
        integer(entry, stat < kAttributeNames.size() ? kAttributeNames[stat] : kStatNames[stat]);
  }
  return props;
}

std::optional<Slot> slotOfType(int type) {
  constexpr std::array kByType{Slot::Helmet, Slot::Weapon, Slot::Equipment, Slot::Horse};
  return type >= 0 && type < std::ssize(kByType) ? std::optional(kByType[type]) : std::nullopt;
}

ItemEntry readItem(const XmlElement& entry) {
  ItemEntry item{readGoods(entry),
                 slotOfType(integer(entry, "Type")),
                 integer(entry, "MaxLv"),
                 {},
                 readNumbersByArms(entry["Can"])};
  for (std::size_t stat = 0; stat < kStatNames.size(); ++stat) {
    const XmlElement& bonus = entry[kStatNames[stat]];
    item.bonus.values[stat] = {toInteger(bonus.text), toInteger(attribute(bonus, "add"))};
  }
  return item;
}

StageEntry readStage(const XmlElement& entry) {
  return {entry["Img"].text, integer(entry, "MaxIndex"), integer(entry, "Cost")};
}

using Root = const XmlElement&;
constexpr std::array<TableFile, 8> kFiles{{
    {"initialization/chara.wdr", [](Tables& to, Root root) { to.chara = readTable(root, "peo", readOfficer); }},
    {"initialization/Arms.wdr", [](Tables& to, Root root) { to.arms = readTable(root, "Arms", readArms); }},
    {"initialization/Strategy.wdr",
     [](Tables& to, Root root) { to.strategy = readTable(root, "Strategy", readStrategy); }},
    {"initialization/Skill.wdr", [](Tables& to, Root root) { to.skill = readTable(root, "Skill", readSkill); }},
    {"initialization/Terrain.wdr", [](Tables& to, Root root) { to.terrain = readTable(root, "Terrain", readTerrain); }},
    {"initialization/Props.wdr", [](Tables& to, Root root) { to.props = readTable(root, "Props", readProps); }},
    {"initialization/Stage.wdr", [](Tables& to, Root root) { to.mapStage = readTable(root, "Stage", readStage); }},
    {"initialization/Item.wdr", [](Tables& to, Root root) { to.item = readTable(root, "Child", readItem); }},
}};

}  // namespace

std::span<const TableFile> tableFiles() { return kFiles; }

}  // namespace varnel
