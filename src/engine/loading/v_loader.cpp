/*
 * Runs each load through a fresh inner loader and passes its events on as its own. Starting a load
 * or calling `die` first gives up the previous inner loader.
 */
#include "engine/loading/v_loader.h"

#include <utility>

namespace varnel {

void VLoader::load(std::string path) {
  url = std::move(path);
  newLoader()->load(url);
}

void VLoader::loadBytes(std::string bytes) { newLoader()->loadBytes(std::move(bytes)); }

void VLoader::die() {
  const auto keepAlive = weak_from_this().lock();
  reset();
  removeAllEventListener();
}

void VLoader::reset() {
  content_ = {};
  // The member is emptied before `die` runs, so a nested `reset` finds nothing left to end.
  if (const auto loader = std::exchange(loader_, {}).lock()) loader->die();
}

void VLoader::complete(const Event& event) { dispatchEvent({.type = event.type}); }

void VLoader::ioError(const Event& event) {
  global_.log.trace("读取文件出错：", event.text);
  dispatchEvent(event);
}

std::shared_ptr<VBaseLoader> VLoader::newLoader() {
  // Taken before `reset`, since the old inner loader's listeners may be the last owners.
  const auto self = shared(*this);
  reset();
  auto loader = std::make_shared<VBaseLoader>(global_);
  loader->addEventListener(Event::PROGRESS, [self](const Event& event) { self->dispatchEvent(event); });
  loader->addEventListener(Event::IO_ERROR, [self](const Event& event) { self->ioError(event); });
  // By reference, as a `shared_ptr` would make the inner loader own itself through its listener.
  loader->addEventListener(Event::COMPLETE, [self, &finished = *loader](const Event& event) {
    self->content_ = finished.content;
    self->complete(event);
  });
  loader_ = loader;
  return loader;
}

}  // namespace varnel
