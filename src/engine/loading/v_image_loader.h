#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/loading/v_loader.h"

namespace varnel {

/// Loads one picture or a list of them, and drops its listeners after its one `Event::COMPLETE`.
class VImageLoader : public VLoader {
 public:
  struct Bytes {
    std::string file;
  };
  /// Nothing, a path, the bytes of a picture file, or paths to load one after another.
  using Source = std::variant<std::monostate, std::string, Bytes, std::vector<std::string>>;

  /// A loader that has begun to load.
  static std::shared_ptr<VImageLoader> start(VGlobal& global, Source source);

  BitmapPtr data;
  /// The pictures of a list. `VEvent::ONE_COMPLETE` follows each but the last.
  std::vector<BitmapPtr> dateArray;
  int loadIndex = 0;

  void die() override;
};

}  // namespace varnel
