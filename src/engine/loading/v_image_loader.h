#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/loading/v_loader.h"

namespace varnel {

/// Loads one picture or a list of them, and drops its listeners after its one `Event::COMPLETE`. A resource pack is a
/// failed load here.
class VImageLoader : public VLoader {
 public:
  struct Bytes {
    std::string file;
  };
  /// Nothing, a path, the bytes of a picture file, or paths to load one after another.
  using Source = std::variant<std::monostate, std::string, Bytes, std::vector<std::string>>;
  enum Type { Idle, TYPE_VLOADER_IMAGE, TYPE_VLOADER_BYTES, TYPE_VLOADER_IMAGE_ARRAY };

  using VLoader::VLoader;

  /// A loader that has begun to load. Given nothing or an empty list, it stays idle.
  static std::shared_ptr<VImageLoader> start(VGlobal& global, Source source);

  Type type = Idle;
  BitmapPtr data;
  /// The pictures of a list. `VEvent::ONE_COMPLETE` follows each but the last.
  std::vector<BitmapPtr> dateArray;
  int loadIndex = 0;

  void die() override;

 private:
  void complete(const Event& event) override;
  bool hasNext() const;
  void loadNext();

  std::vector<std::string> paths_;
};

}  // namespace varnel
