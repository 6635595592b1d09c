#pragma once

#include <span>
#include <string_view>

#include "game/state/tables.h"

namespace varnel {

/// One of the files of the folder "initialization".
struct TableFile {
  std::string_view path;
  /// Replaces that one of the tables by the entries of the file's root element.
  void (*read)(Tables& tables, const XmlElement& root);
};

/// All eight, in the order in which they are loaded.
std::span<const TableFile> tableFiles();

}  // namespace varnel
