/*
 * Converts the party's two inventories to and from their save elements, and finds and counts
 * consumables. Both kinds are written as `list` records under a `data` root, in list order, and
 * read back in that order, with a missing attribute becoming empty text.
 */
#include "game/state/inventory.h"

#include <algorithm>

#include "engine/core/number.h"

namespace varnel {

XmlElement toXml(const PropsList& list) {
  XmlElement data{"data"};
  for (const auto& [index, num] : list)
    data.append("list").attributes = {{"index", index}, {"num", std::to_string(num)}};
  return data;
}

XmlElement toXml(const ItemsList& list) {
  XmlElement data{"data"};
  for (const auto& [id, index, lv, exp] : list) {
    data.append("list").attributes = {{"id", id}, {"index", index}, {"lv", lv}, {"exp", exp}};
  }
  return data;
}

PropsList readPropsList(const XmlElement& data) {
  PropsList list;
  for (const XmlElement& record : data.children) {
    list.push_back({record.attribute("index").value_or(""), toInteger(record.attribute("num").value_or(""))});
  }
  return list;
}

ItemsList readItemsList(const XmlElement& data) {
  ItemsList list;
  for (const XmlElement& record : data.children) {
    const auto text = [&](std::string_view name) { return record.attribute(name).value_or(""); };
    list.push_back({text("id"), text("index"), text("lv"), text("exp")});
  }
  return list;
}

// Compares by number and not by text, so an index written "07" would match 7. The pointer aims
// into the vector and dangles once the list grows.
PropsRecord* findProps(PropsList& list, int index) {
  const auto found = std::ranges::find(list, index, [](const PropsRecord& record) { return toInteger(record.index); });
  return found == list.end() ? nullptr : &*found;
}

void addProps(PropsList& list, const std::string& index) {
  if (PropsRecord* record = findProps(list, toInteger(index))) {
    // Added as double, since 1 more than the largest int would overflow.
    record->num = toInteger(record->num + 1.0);
  } else {
    list.push_back({index, 1});
  }
}

}  // namespace varnel
