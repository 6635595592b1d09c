#include "engine/loading/v_url_loader.h"

#include <utility>

#include "platform/io/data_error.h"

namespace varnel {

void VURLLoader::load(std::string path) {
  loadLater([this, path = std::move(path)] { return global_.folder.read(path); });
}

void VURLLoader::load(const HttpRequest& request) {
  global_.host.loop().http().send(request, [self = shared(*this)](HttpReply reply) {
    self->finish([&reply] {
      if (reply.failure) throw DataError(*reply.failure);
      return std::move(reply.body);
    });
  });
}

void VURLLoader::loadLater(Fetch fetch) {
  global_.host.loop().post([self = shared(*this), fetch = std::move(fetch)] { self->finish(fetch); });
}

void VURLLoader::receive(std::string bytes) { data = std::move(bytes); }

void VURLLoader::finish(const Fetch& fetch) {
  std::size_t size = 0;
  try {
    std::string bytes = fetch();
    size = bytes.size();
    receive(std::move(bytes));
  } catch (const DataError& error) {
    dispatchEvent({.type = Event::IO_ERROR, .text = error.what()});
    return;
  }
  dispatchEvent({.type = Event::PROGRESS, .bytesLoaded = size, .bytesTotal = size});
  dispatchEvent({.type = Event::COMPLETE});
}

}  // namespace varnel
