/*
 * Loads a file or an HTTP reply into `data` and reports the outcome as events. Both paths end in
 * `finish`, which runs the last step on the loop and turns a `DataError` into the error event.
 */
#include "engine/loading/v_url_loader.h"

#include <utility>

#include "platform/io/data_error.h"

namespace varnel {

void VURLLoader::load(std::string path) {
  loadAside<Held>(
      [folder = global_.folder, path = std::move(path)] {
        Held held;
        held.bytes = folder.read(path, held.share);
        return held;
      },
      [this](Held&& held) {
        held_ = std::move(held.share);
        // Read before the move below, which gives the bytes away.
        const std::size_t size = held.bytes.size();
        receive(std::move(held.bytes));
        return size;
      });
}

void VURLLoader::load(const HttpRequest& request) {
  global_.host.loop().http().send(request, [self = shared(*this)](HttpReply reply) {
    self->finish([&] {
      // Thrown so that a failed request takes the same way out as a failed file.
      if (reply.failure) throw DataError(*reply.failure);
      const std::size_t size = reply.body.size();
      self->receive(std::move(reply.body));
      return size;
    });
  });
}

void VURLLoader::receive(std::string bytes) { data = std::move(bytes); }

void VURLLoader::finish(const std::function<std::size_t()>& take) {
  std::size_t size = 0;
  try {
    size = take();
  } catch (const DataError& error) {
    dispatchEvent({.type = Event::IO_ERROR, .text = error.what()});
    return;
  }
  // Sent outside the `try`, so a `DataError` from a listener is not reported as a failed load.
  dispatchEvent({.type = Event::PROGRESS, .bytesLoaded = size, .bytesTotal = size});
  dispatchEvent({.type = Event::COMPLETE});
}

}  // namespace varnel
