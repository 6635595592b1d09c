#include "app/wendrath.h"

#include <fmt/format.h>

#include "engine/core/number.h"
#include "platform/io/big_endian.h"
#include "platform/io/data_error.h"
#include "platform/io/files.h"
#include "platform/io/game_folder.h"

namespace varnel {
namespace {

std::string folderOrDefault(const std::string& folder) { return folder.empty() ? "WenDrath" : folder; }

SaveFile parseSave(std::string_view bytes) {
  ByteReader reader(bytes);
  const auto text = [&] { return std::string(reader.readRecord()); };
  const auto element = [&] { return XmlElement::parse(reader.readRecord()); };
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
  for (int unit = 0; unit < unitCount; ++unit) charalist.children.push_back(element());
  return save;
}

}  // namespace

std::filesystem::path Wendrath::savePath(const std::string& fileName, const std::string& folder) const {
  if (!staysInside(folder)) throw DataError("savepath leads outside the folder of the saves");
  return (saves_ / folderOrDefault(folder) / fileName).lexically_normal();
}

std::optional<std::string> Wendrath::saveGame(const std::vector<std::string>& entries, const std::string& fileName,
                                              const std::string& folder, const std::string& saveName) {
  try {
    std::string bytes;
    for (const std::string& entry : entries) appendRecord(bytes, entry);
    replaceFile(savePath(fileName, folder), bytes);
  } catch (const DataError& error) {
    host_.log.error(fmt::format("{}/{}/{}: the game cannot be saved: {}", saves_.string(), folderOrDefault(folder),
                                fileName, error.what()));
    return std::nullopt;
  }
  return saveName.empty() ? dateText(host_.localTime()) : saveName;
}

std::optional<SaveFile> Wendrath::readGame(const std::string& fileName, const std::string& folder) {
  try {
    return parseSave(readFile(savePath(fileName, folder)));
  } catch (const DataError&) {
    return std::nullopt;
  }
}

}  // namespace varnel
