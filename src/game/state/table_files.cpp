/*
 * Turns the XML data files into the game's tables. `tableFiles` lists each path with a function
 * that fills one table from the file's root. That function calls `readEntries`, which picks the
 * children by their name's prefix, wraps each in an `Entry` and passes it to the reader for its
 * kind. Numbers go through `Entry::number`, which collects faults in a list shared by the whole
 * run, so a bad number does not stop the reading.
 */
#include "game/state/table_files.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/v_string.h"

namespace varnel {
namespace {

std::string attributeOf(const XmlElement& element, std::string_view name) {
  return element.attribute(name).value_or("");
}

/// One entry of a table. Every number of the tables is read through one, so that each that holds no number is named.
class Entry {
 public:
  // Keeps references only, so the element and the fault list must outlive the entry.
  Entry(const XmlElement& element, std::vector<TableFault>& faults) : element_(element), faults_(faults) {}

  const XmlElement& element() const { return element_; }
  const XmlElement& operator[](std::string_view child) const { return element_[child]; }
  const std::string& text(std::string_view child) const { return element_[child].text; }

  int integer(std::string_view child) const { return number(text(child), child); }
  /// The text that stands at `field` of the entry. One that is no number counts as 0, and is a fault; an empty one
  /// counts as 0 too, and is none.
  int number(std::string_view written, std::string_view field) const {
    const double value = toNumber(written);
    // `toNumber` marks unreadable text with NaN. The fault carries the entry's name, the field and
    // the text as written, enough to find the place in the file.
    if (std::isnan(value)) faults_.push_back({element_.name, std::string(field), std::string(written)});
    return toInteger(value);
  }

 private:
  const XmlElement& element_;
  std::vector<TableFault>& faults_;
};

/// The children of `parent` that are named by `word` and a number.
template <class Read>
auto readTable(const XmlElement& parent, std::string_view word, Read read) {
  // `decltype` only takes the type of the result; `read` is not run on the parent.
  Table<decltype(read(parent))> table;
  for (const XmlElement& child : parent.children) {
    // What follows the word is the key: with the word "Arms", a child "Arms12" is added under
    // "12". Children with another beginning are passed over.
    if (child.name.starts_with(word)) table.add(child.name.substr(word.size()), read(child));
  }
  return table;
}

/// Where an item of one of the entry's lists stands, or an attribute of it.
std::string fieldOf(std::string_view list, const XmlElement& item, std::string_view attribute = {}) {
  // Gives "Restrain/list3" for an item, and "Terrain/Terrain2@Addition" for an attribute of one.
  return fmt::format("{}/{}{}{}", list, item.name, attribute.empty() ? "" : "@", attribute);
}

/// The children "list<N>" of the entry's `list` that have a text.
Table<int> readNumbersByArms(const Entry& entry, std::string_view list) {
  // A copy, because the next step removes children and the entry itself is const.
  XmlElement numbers = entry[list];
  // An empty text leaves its number out of the table instead of entering it as 0.
  std::erase_if(numbers.children, [](const XmlElement& child) { return child.text.empty(); });
  return readTable(numbers, "list",
                   [&](const XmlElement& child) { return entry.number(child.text, fieldOf(list, child)); });
}

// Reads each item as a pair of numbers, "1,-1" becoming 1 and -1. Both halves report their faults
// under the item's own field.
Offsets readOffsets(const Entry& entry, std::string_view list) {
  Offsets offsets;
  for (const XmlElement& item : entry[list].children) {
    // The added comma makes sure there is a second piece. "3" becomes "3,", which splits into "3"
    // and an empty text, and so gives 3 and 0 without a fault.
    const std::vector<std::string> pair = VString::split(item.text + ",", ",");
    const std::string field = fieldOf(list, item);
    offsets.push_back({entry.number(pair[0], field), entry.number(pair[1], field)});
  }
  return offsets;
}

OfficerEntry readOfficer(const Entry& entry) {
  // An officer's record reads these from its own copy of the entry, which a saved game keeps too. The table is where
  // they were written, and so where they are checked.
  for (const std::string_view child : kAttributeNames) entry.integer(child);
  // The results are dropped on purpose: the calls are made for the faults they record.
  for (const std::string_view child : {"Arms", "Skill", "Must"}) entry.integer(child);
  for (const std::string_view slot : {"Helmet", "Equipment", "Weapon", "Horse"}) {
    entry.integer(slot);
    for (const std::string_view count : {"lv", "exp"}) {
      // The field reads like "Helmet@lv". An absent attribute is empty text, and so no fault.
      entry.number(attributeOf(entry[slot], count), fmt::format("{}@{}", slot, count));
    }
  }
  return {.name = entry.text("Name"),
          .face = entry.integer("Face"),
          .walkerSheet = entry.integer("R"),
          .battleSheet = entry.integer("S"),
          .maxTroops = entry.integer("MaxTroops"),
          .maxStrategy = entry.integer("MaxStrategy"),
          .element = entry.element()};
}

// Each ground has two numbers, one in its text and one in its `Addition` attribute, and a fault in
// either names its own place.
Table<ArmsEntry::Ground> readGrounds(const Entry& entry) {
  return readTable(entry["Terrain"], "Terrain", [&](const XmlElement& ground) {
    return ArmsEntry::Ground{entry.number(ground.text, fieldOf("Terrain", ground)),
                             entry.number(attributeOf(ground, "Addition"), fieldOf("Terrain", ground, "Addition"))};
  });
}

// Reads the growth numbers and the grades from the `Property` child. The growths are passed to
// `number` with a path, since `integer` reaches only direct children of the entry.
ArmsEntry readArms(const Entry& entry) {
  const XmlElement& property = entry["Property"];
  ArmsEntry arms{.name = entry.text("Name"),
                 .introduction = entry.text("Introduction"),
                 .type = entry.integer("Arms_type"),
                 .moveType = entry.integer("MoveType"),
                 .distance = entry.integer("Distance"),
                 .troopsGrowth = entry.number(property["Troops"].text, "Property/Troops"),
                 .strategyGrowth = entry.number(property["Strategy"].text, "Property/Strategy"),
                 .rangeAttack = readOffsets(entry, "RangeAttack"),
                 .rangeAttackTarget = readOffsets(entry, "RangeAttackTarget"),
                 .terrain = readGrounds(entry),
                 .restrain = readNumbersByArms(entry, "Restrain")};
  // Grades stay text and are not checked as numbers. The index runs over `kBattleStats` but picks
  // from `kStatNames`, so the two must keep their common stats at the same places.
  for (std::size_t stat = 0; stat < kBattleStats.size(); ++stat)
    arms.grades.values[stat] = property[kStatNames[stat]].text;
  for (const XmlElement& item : entry["Strategy"].children) {
    arms.strategyList.push_back({item.text, entry.number(attributeOf(item, "lv"), fieldOf("Strategy", item, "lv"))});
  }
  return arms;
}

// Cost, type and belonging are kept twice, as numbers and in `written` as the file has them, so
// text that counted as 0 can still be told from a real 0.
StrategyEntry readStrategy(const Entry& entry) {
  return {.name = entry.text("Name"),
          .icon = entry.text("Icon"),
          .img = entry.text("Img"),
          .num = entry.integer("Num"),
          .at = entry.integer("At"),
          .cost = entry.integer("Cost"),
          .type = entry.integer("Type"),
          .type2 = entry.text("Type2"),
          .status = entry.integer("Status"),
          .belong = entry.integer("Belong"),
          .range = readOffsets(entry, "Range"),
          .att = readOffsets(entry, "Att"),
          .hert = entry.text("Hert"),
          .written = {entry.text("Cost"), entry.text("Type"), entry.text("Belong")}};
}

SkillEntry readSkill(const Entry& entry) {
  return {entry.text("Name"), entry.text("Introduction"), entry.integer("Type"), entry.integer("Probability")};
}

TerrainEntry readTerrain(const Entry& entry) {
  // The name is the text of the entry itself, not of a child.
  TerrainEntry terrain{entry.element().text};
  const std::string types = attributeOf(entry.element(), "meff");
  // Without a `meff` attribute, or with an empty one, the list stays empty; splitting is only for
  // a text that holds something.
  if (types.empty()) return terrain;
  for (const std::string& type : VString::split(types, ",")) terrain.meff.push_back(entry.number(type, "@meff"));
  return terrain;
}

GoodsEntry readGoods(const Entry& entry) {
  // The price is kept as it is written, for the shop to show so, and is counted as a number when it is paid.
  entry.integer("Money");
  return {entry.text("Name"), entry.text("Icon"), entry.text("Introduction"), entry.text("Money")};
}

PropsEntry readProps(const Entry& entry) {
  PropsEntry props{readGoods(entry)};
  for (std::size_t stat = 0; stat < kStatNames.size(); ++stat) {
    // The first places take their names from `kAttributeNames` and the rest from `kStatNames`, so
    // both arrays must list the stats in the same order.
    props.values.values[stat] = entry.integer(stat < kAttributeNames.size() ? kAttributeNames[stat] : kStatNames[stat]);
  }
  return props;
}

// The position in the array is the type number: 0 is the helmet, 1 the weapon, 2 the equipment and
// 3 the horse. Any other number gives no slot, which is not recorded as a fault.
std::optional<Slot> slotOfType(int type) {
  constexpr std::array kByType{Slot::Helmet, Slot::Weapon, Slot::Equipment, Slot::Horse};
  return type >= 0 && type < std::ssize(kByType) ? std::optional(kByType[type]) : std::nullopt;
}

ItemEntry readItem(const Entry& entry) {
  // Braces evaluate their parts from left to right, so faults are recorded in the order price,
  // type, highest level, then the `Can` list. The empty braces are the bonus, filled in below.
  ItemEntry item{
      readGoods(entry), slotOfType(entry.integer("Type")), entry.integer("MaxLv"), {}, readNumbersByArms(entry, "Can")};
  for (std::size_t stat = 0; stat < kStatNames.size(); ++stat) {
    const std::string_view name = kStatNames[stat];
    // A bonus pairs the number in the stat's text with the one in its `add` attribute.
    item.bonus.values[stat] = {entry.integer(name),
                               entry.number(attributeOf(entry[name], "add"), fmt::format("{}@add", name))};
  }
  return item;
}

StageEntry readStage(const Entry& entry) {
  return {entry.text("Img"), entry.integer("MaxIndex"), entry.integer("Cost")};
}

/// The entries of a table's root.
template <class Read>
auto readEntries(const XmlElement& root, std::string_view word, std::vector<TableFault>& faults, Read read) {
  // The `Entry` is a temporary that lives only for this one call, so a reader must not keep a
  // reference to it.
  return readTable(root, word, [&](const XmlElement& child) { return read(Entry(child, faults)); });
}

using Root = const XmlElement&;
using Faults = std::vector<TableFault>&;
// Each row assigns a whole table, replacing what it held. The word given must match the names of
// the entries in that file: "peo" for the officers and "Child" for the items, where the others use
// the file's own name.
constexpr std::array<TableFile, 8> kFiles{{
    {"initialization/chara.wdr",
     [](Tables& to, Root root, Faults faults) { to.chara = readEntries(root, "peo", faults, readOfficer); }},
    {"initialization/Arms.wdr",
     [](Tables& to, Root root, Faults faults) { to.arms = readEntries(root, "Arms", faults, readArms); }},
    {"initialization/Strategy.wdr",
     [](Tables& to, Root root, Faults faults) { to.strategy = readEntries(root, "Strategy", faults, readStrategy); }},
    {"initialization/Skill.wdr",
     [](Tables& to, Root root, Faults faults) { to.skill = readEntries(root, "Skill", faults, readSkill); }},
    {"initialization/Terrain.wdr",
     [](Tables& to, Root root, Faults faults) { to.terrain = readEntries(root, "Terrain", faults, readTerrain); }},
    {"initialization/Props.wdr",
     [](Tables& to, Root root, Faults faults) { to.props = readEntries(root, "Props", faults, readProps); }},
    {"initialization/Stage.wdr",
     [](Tables& to, Root root, Faults faults) { to.mapStage = readEntries(root, "Stage", faults, readStage); }},
    {"initialization/Item.wdr",
     [](Tables& to, Root root, Faults faults) { to.item = readEntries(root, "Child", faults, readItem); }},
}};

}  // namespace

// The span views a constant array that lasts as long as the program, so callers may keep it.
std::span<const TableFile> tableFiles() { return kFiles; }

}  // namespace varnel
