#include "script/file_loads.h"

#include <utility>

#include "engine/loading/v_url_loader.h"
#include "platform/io/data_error.h"

namespace varnel {

void loadFile(VScript& script, const Statement& statement, FileLoad load) {
  const auto loader = std::make_shared<VURLLoader>(script.global);
  const auto fail = [&script, statement, path = load.path](std::string_view reason) {
    script.haltOnFile(statement, path, reason);
  };

  loader->addEventListener(Event::IO_ERROR, [fail](const Event& event) { fail(event.text); });
  if (load.progress) {
    loader->addEventListener(Event::PROGRESS, [progress = load.progress](const Event& event) {
      progress(toInteger(100.0 * static_cast<double>(event.bytesLoaded) / static_cast<double>(event.bytesTotal)));
    });
  }
  loader->addEventListener(Event::COMPLETE, [&script, restores = script.restores, &bytes = loader->data, fail, load] {
    if (restores != script.restores) return;
    try {
      load.read(std::exchange(bytes, {}));
    } catch (const DataError& error) {
      fail(error.what());
      return;
    }
    load.then();
  });
  loader->load(std::move(load.path));
}

void loadPack(VScript& script, const Statement& statement, const std::string& path, std::string key,
              std::function<void()> then) {
  using Pack = std::shared_ptr<const ResourcePackRoot>;
  script.global.host.loop().runAside<Pack>(
      [folder = script.global.folder, path] { return ResourcePackRoot::read(*folder.open(path)); },
      [&script, statement, path, key = std::move(key), then = std::move(then), restores = script.restores](
          Pack&& pack, const std::exception_ptr& failure) {
        try {
          if (failure) std::rethrow_exception(failure);
        } catch (const DataError& error) {
          script.haltOnFile(statement, path, error.what());
          return;
        }
        if (restores != script.restores) return;
        script.scriptArray.swfList.enter(key, std::move(pack));
        then();
      });
}

}  // namespace varnel
