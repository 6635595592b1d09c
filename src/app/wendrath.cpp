/*
 * Keeps saved games in folders below the storage folder. Both directions find the file through
 * savePath and turn a DataError into an empty result, so scripts see a failed save or load as a
 * missing value, not an exception.
 */
#include "app/wendrath.h"

#include <fmt/format.h>

#include "app/save_records.h"
#include "platform/io/data_error.h"
#include "platform/io/files.h"
#include "platform/io/game_folder.h"

namespace varnel {
namespace {

std::string folderOrDefault(const std::string& folder) { return folder.empty() ? "WenDrath" : folder; }

}  // namespace

std::filesystem::path Wendrath::savePath(const std::string& fileName, const std::string& folder) const {
  if (!staysInside(folder)) throw DataError("savepath leads outside the folder of the saves");
  return (saves_ / folderOrDefault(folder) / fileName).lexically_normal();
}

std::optional<std::string> Wendrath::saveGame(const std::vector<std::string>& entries, const std::string& fileName,
                                              const std::string& folder, const std::string& saveName) {
  try {
    // The entries are encoded before the file is touched, so one that is too long leaves an
    // earlier save as it was.
    replaceFile(savePath(fileName, folder), encodeSave(entries));
  } catch (const DataError& error) {
    host_.log.error(fmt::format("{}/{}/{}: the game cannot be saved: {}", saves_.string(), folderOrDefault(folder),
                                fileName, error.what()));
    return std::nullopt;
  }
  // The result is the name to show for the save: the given one, or else the local date.
  return saveName.empty() ? dateText(host_.localTime()) : saveName;
}

std::optional<SaveFile> Wendrath::readGame(const std::string& fileName, const std::string& folder) {
  try {
    return parseSave(readFile(savePath(fileName, folder)));
  } catch (const DataError&) {
    // Nothing is logged here: a save that does not exist and one that cannot be parsed give the
    // same answer.
    return std::nullopt;
  }
}

}  // namespace varnel
