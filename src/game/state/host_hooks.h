#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/xml.h"

namespace varnel {

/// The entries of a save file, read back.
struct SaveFile {
  std::string mode;  ///< "R" outside a battle, "S" in one.
  std::string scriptFile;
  std::string label;
  XmlElement party;
  XmlElement items;
  XmlElement props;
  int money = 0;
  XmlElement variables;
  /// With the units in a last child `charalist`.
  XmlElement map;
  std::string saveName;
};

/// What game code asks of the document object.
class HostHooks {
 public:
  virtual ~HostHooks() = default;

  virtual void gameClose() = 0;

  /// Returns the save's label. A failure is reported, leaves the old save whole and returns nothing.
  virtual std::optional<std::string> saveGame(const std::vector<std::string>& entries, const std::string& fileName,
                                              const std::string& folder, const std::string& saveName) = 0;
  /// Nothing for a file that is missing or cannot be read; that is not reported.
  virtual std::optional<SaveFile> readGame(const std::string& fileName, const std::string& folder) = 0;
};

/// "2024年1月5日 9:5:7": the name of a save that has no other.
std::string dateText(const std::tm& time);

}  // namespace varnel
