#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/tables.h"

namespace varnel {

/// A number field of a table that holds a text that is no number, and so counts as 0.
struct TableFault {
  std::string entry;  ///< "peo3"
  /// Where the text stands in the entry: "Force", "Property/Troops", or for an attribute "Attack@add".
  std::string field;
  std::string text;
};

/// One of the files of the folder "initialization".
struct TableFile {
  std::string_view path;
  /// Replaces that one of the tables by the entries of the file's root element, and adds to `faults` each number field
  /// of them that holds no number.
  void (*read)(Tables& tables, const XmlElement& root, std::vector<TableFault>& faults);
};

/// All eight, in the order in which they are loaded.
std::span<const TableFile> tableFiles();

}  // namespace varnel
