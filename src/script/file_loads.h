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

/// Starts the load of a resource pack, which is opened aside from the loop, its pictures decoded, and then entered in
/// `swfList` under `key` before `then`. A pack that cannot be loaded or opened halts the script, in the name of
/// `statement`.
void loadPack(VScript& script, const Statement& statement, const std::string& path, std::string key,
              std::function<void()> then);

}  // namespace varnel
