#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/core/disposal.h"
#include "engine/core/v_global.h"

namespace varnel {

/// Nothing, a resource pack or a picture: the bytes decide.
using LoadedContent = std::variant<std::monostate, std::shared_ptr<const ResourcePackRoot>, BitmapPtr>;

/// Loads a resource pack or a picture, with the events of `VURLLoader`. Owned by a `shared_ptr`, it is kept alive while
/// a load is in flight.
class VLoader : public Disposable<> {
 public:
  explicit VLoader(VGlobal& global);

  /// The path of the last load by path.
  std::string url;

  void load(std::string path);
  void loadBytes(std::string bytes);
  /// What is taken from here stays usable after `die`.
  LoadedContent content() const;

  void die() override;
};

}  // namespace varnel
