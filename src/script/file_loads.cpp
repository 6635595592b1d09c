/*
 * Loads what a script waits for and brings the result back into the interpreter. `loadFile` works
 * through loader events and leaves the bytes to callbacks, while `loadScript` and `loadPack` read
 * aside and finish in a second function that may touch the script. Each of the three checks the
 * wait before it takes a result in or reports a failure, so a late one changes nothing. A
 * `DataError` becomes a halt that names the file; on success the script goes on through `then` or
 * `runNested`.
 */
#include "script/file_loads.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/loading/v_url_loader.h"
#include "platform/io/data_error.h"
#include "platform/io/files.h"

namespace varnel {
namespace {

/// Halts the script on the file for the failure of its work aside, if there is one, and says whether there was.
bool haltedOn(const std::exception_ptr& failure, VScript& script, const Statement& statement, const std::string& path) {
  if (!failure) return false;
  try {
    // An exception other than `DataError` leaves through here, so the caller's remaining steps do
    // not run.
    std::rethrow_exception(failure);
  } catch (const DataError& error) {
    script.haltOnFile(statement, path, error.what());
  }
  return true;
}

/// "67,108,865".
std::string grouped(std::uint64_t number) {
  std::string digits = std::to_string(number);
  // Works from the right, so an insertion does not move the places still to come: 1234567 gets a
  // comma at 4 and then at 1. Stopping before 0 keeps 100 free of a leading comma.
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

struct ScriptText {
  Uncommented statements;
  DecodedBudget::Share held;
};

/// Reads a script and takes its comments out, on the worker's thread: the frame that runs it only takes it in.
ScriptText readScript(const GameFolder& folder, const std::string& path) {
  const std::shared_ptr<const ByteSource> file = folder.open(path);
  // Checked before the bytes are read, so an oversized file costs no more than opening it.
  if (file->size() > kLargestScript) {
    throw DataError(fmt::format("it holds {} bytes, and a script may hold {} MiB at most", grouped(file->size()),
                                kLargestScript >> 20));
  }
  DecodedBudget::Share read;
  const std::string bytes = readCounted(*file, read, "the script");
  // The lines are counted, each by where it begins, while the text is.
  const auto lines = static_cast<std::uint64_t>(std::ranges::count(bytes, '\n')) + 1;
  ScriptText text;
  // A text of 1,000 bytes with 9 line breaks asks for 1,000 bytes and 10 line starts. Unlike
  // `read`, which ends with this function, this share leaves with the statements.
  if (!text.held.grow(bytes.size() + lines * sizeof(std::size_t))) {
    throw DataError(DecodedBudget::refusal("the script's text and lines"));
  }
  text.statements = removeComments(withoutByteOrderMark(bytes));
  return text;
}

}  // namespace

void loadFile(VScript& script, const Statement& statement, VScript::FileWait wait, FileLoad load) {
  const auto loader = std::make_shared<VURLLoader>(script.global);
  // Copies the path, since `load.path` is moved away at the end of this function.
  const auto fail = [&script, statement, wait, path = load.path](std::string_view reason) {
    if (script.awaits(wait)) script.haltOnFile(statement, path, reason);
  };

  loader->addEventListener(Event::IO_ERROR, [fail](const Event& event) { fail(event.text); });
  if (load.progress) {
    loader->addEventListener(Event::PROGRESS, [progress = load.progress](const Event& event) {
      progress(toInteger(100.0 * static_cast<double>(event.bytesLoaded) / static_cast<double>(event.bytesTotal)));
    });
  }
  loader->addEventListener(Event::COMPLETE, [&script, wait, &bytes = loader->data, fail, load] {
    if (!script.awaits(wait)) return;
    try {
      // The bytes live just until `read` returns, so it must copy what it keeps.
      load.read(std::exchange(bytes, {}));
    } catch (const DataError& error) {
      fail(error.what());
      return;
    }
    // Stands outside the `try`, so a `DataError` from what follows is not blamed on this file.
    load.then();
  });
  loader->load(std::move(load.path));
}

void loadScript(VScript& script, const Statement& statement, VScript::FileWait wait, const std::string& path) {
  script.global.host.loop().runAside<ScriptText>(
      [folder = script.global.folder, path] { return readScript(folder, path); },
      [&script, statement, wait, path](ScriptText&& text, const std::exception_ptr& failure) {
        // Comes before the look at the failure, so that an abandoned load halts nothing.
        if (!script.awaits(wait)) return;
        if (haltedOn(failure, script, statement, path)) return;
        script.runNested(path, std::move(text.statements), std::move(text.held));
      });
}

void loadPack(VScript& script, const Statement& statement, VScript::FileWait wait, const std::string& path,
              std::string key, std::function<void()> then) {
  using Pack = std::shared_ptr<const ResourcePackRoot>;
  script.global.host.loop().runAside<Pack>(
      [folder = script.global.folder, path] { return ResourcePackRoot::read(*folder.open(path)); },
      [&script, statement, wait, path, key = std::move(key), then = std::move(then)](
          Pack&& pack, const std::exception_ptr& failure) {
        if (!script.awaits(wait)) return;
        if (haltedOn(failure, script, statement, path)) return;
        script.scriptArray.swfList.enter(key, std::move(pack));
        then();
      });
}

}  // namespace varnel
