#pragma once

#include <string>
#include <vector>

#include "platform/io/xml.h"

namespace varnel {

/// How many the party has of one consumable. A record whose count has reached 0 stays.
struct PropsRecord {
  std::string index;
  int num = 0;
};

/// One piece of equipment that nobody carries. Ids may be empty or repeated.
struct ItemRecord {
  std::string id;
  std::string index;
  std::string lv;
  std::string exp = "0";
};

using PropsList = std::vector<PropsRecord>;
using ItemsList = std::vector<ItemRecord>;

/// The inventories as they stand in a save.
XmlElement toXml(const PropsList& list);
XmlElement toXml(const ItemsList& list);
PropsList readPropsList(const XmlElement& data);
ItemsList readItemsList(const XmlElement& data);

/// The first record whose index has that value, or null.
PropsRecord* findProps(PropsList& list, int index);
/// Counts one more of the consumable.
void addProps(PropsList& list, const std::string& index);

}  // namespace varnel
