#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "script/v_script.h"

namespace varnel {

/// A file that the script waits for.
struct FileLoad {
  std::string path;
  /// Takes the bytes in. It throws `DataError` for bytes that it cannot use.
  std::function<void(std::string_view bytes)> read;
  /// What follows a successful `read`.
  std::function<void()> then;
  /// Optional: is told the percentage loaded.
  std::function<void(int percent)> progress;
};

/// Starts the load. A file that cannot be loaded or read halts the script, in the name of `statement`.
void loadFile(VScript& script, const Statement& statement, FileLoad load);

/// A `read` that takes the bytes for a resource pack, and enters it in `swfList` under `key`.
std::function<void(std::string_view bytes)> packReader(VScript& script, std::string key);

}  // namespace varnel
