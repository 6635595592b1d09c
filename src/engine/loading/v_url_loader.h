#pragma once

#include <functional>
#include <string>

#include "engine/core/disposal.h"
#include "engine/core/v_global.h"
#include "platform/io/http.h"

namespace varnel {

/// Loads one file of the game folder, or the reply to one request. `Event::PROGRESS` and then `Event::COMPLETE`, or
/// `Event::IO_ERROR`, come on a later turn of the loop, which keeps the loader alive until then.
class VURLLoader : public Disposable<> {
 public:
  explicit VURLLoader(VGlobal& global) : global_(global) {}

  /// The bytes loaded. They stay readable after `die`.
  std::string data;

  void load(std::string path);
  void load(const HttpRequest& request);

 protected:
  /// Gives the bytes, or throws `DataError`.
  using Fetch = std::function<std::string()>;

  void loadLater(Fetch fetch);
  /// Takes in the bytes that have arrived. Throwing `DataError` fails the load.
  virtual void receive(std::string bytes);

 private:
  void finish(const Fetch& fetch);

  VGlobal& global_;
};

}  // namespace varnel
