/*
 * Converts between a save's entries and its bytes, a plain sequence of records without names, so
 * their order alone gives them meaning.
 */
#include "app/save_records.h"

#include "engine/core/number.h"
#include "platform/io/big_endian.h"

namespace varnel {

std::string encodeSave(const std::vector<std::string>& entries) {
  std::string bytes;
  for (const std::string& entry : entries) appendRecord(bytes, entry);
  return bytes;
}

SaveFile parseSave(std::string_view bytes) {
  ByteReader reader(bytes);
  const auto text = [&] { return std::string(reader.readRecord()); };
  const auto element = [&] { return XmlElement::parse(reader.readRecord()); };
  // A braced list is evaluated from left to right, so each field takes the next record. Reordering
  // the fields would change the file format.
  SaveFile save{.mode = text(),
                .scriptFile = text(),
                .label = text(),
                .party = element(),
                .items = element(),
                .props = element(),
                .money = toInteger(text()),
                .variables = element(),
                .map = element()};
  save.saveName = save.map["saveName"].text;

  const int unitCount = toInteger(save.map["charaLength"].text);
  XmlElement& charalist = save.map.append("charalist");
  // The units follow as separate records and are gathered under the map. A count of 0 or less
  // reads none.
  for (int unit = 0; unit < unitCount; ++unit) charalist.children.push_back(element());
  return save;
}

}  // namespace varnel
