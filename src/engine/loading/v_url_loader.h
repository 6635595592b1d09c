#pragma once

#include <exception>
#include <functional>
#include <string>

#include "engine/core/disposal.h"
#include "engine/core/v_global.h"
#include "platform/display/decoded_budget.h"
#include "platform/io/http.h"

namespace varnel {

/// Loads one file of the game folder, or the reply to one request. `Event::PROGRESS` and then `Event::COMPLETE`, or
/// `Event::IO_ERROR`, come on a later turn of the loop, which keeps the loader alive until then. A file is read aside
/// from the loop, so that no frame waits for it.
class VURLLoader : public Disposable<> {
 public:
  explicit VURLLoader(VGlobal& global) : global_(global) {}

  /// The bytes loaded. They stay readable after `die`, and count against the budget while the loader lives.
  std::string data;

  void load(std::string path);
  void load(const HttpRequest& request);

 protected:
  /// Runs `fetch` aside from the loop, where it may touch nothing of the game's; then, on the loop, hands what it gave
  /// to `take`, which gives the size loaded, and sends the events. A `DataError` from either is the error event.
  template <class Result>
  void loadAside(std::function<Result()> fetch, std::function<std::size_t(Result&&)> take);
  /// Takes in the bytes that have arrived. Throwing `DataError` fails the load.
  virtual void receive(std::string bytes);

  VGlobal& global_;

 private:
  /// What a file brings: its bytes, and their share of the budget.
  struct Held {
    std::string bytes;
    DecodedBudget::Share share;
  };

  void finish(const std::function<std::size_t()>& take);

  DecodedBudget::Share held_;
};

template <class Result>
void VURLLoader::loadAside(std::function<Result()> fetch, std::function<std::size_t(Result&&)> take) {
  global_.host.loop().runAside<Result>(std::move(fetch), [self = shared(*this), take = std::move(take)](
                                                             Result&& result, const std::exception_ptr& failure) {
    self->finish([&] {
      if (failure) std::rethrow_exception(failure);
      return take(std::move(result));
    });
  });
}

}  // namespace varnel
