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

/// A script file may be no larger: its text and its lines are held while it runs.
constexpr std::uint64_t kLargestScript = std::uint64_t{64} << 20;

/// Starts the load for the wait. A file that cannot be loaded or read halts the script, in the name of `statement`.
/// Once the script no longer awaits the wait, the file and its failure are dropped.
void loadFile(VScript& script, const Statement& statement, VScript::FileWait wait, FileLoad load);

/// Starts the load of a script file, which is read and its comments taken out aside from the loop, and then runs it as
/// a file of its own, as `Load.script` does. Failures and waits as for `loadFile`.
void loadScript(VScript& script, const Statement& statement, VScript::FileWait wait, const std::string& path);

/// Starts the load of a resource pack, which is opened aside from the loop, its pictures decoded, and then entered in
/// `swfList` under `key` before `then`. Failures and waits as for `loadFile`.
void loadPack(VScript& script, const Statement& statement, VScript::FileWait wait, const std::string& path,
              std::string key, std::function<void()> then);

}  // namespace varnel
