#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/loading/v_url_loader.h"

namespace varnel {

/// Nothing, a resource pack or a picture: the bytes decide.
using LoadedContent = std::variant<std::monostate, std::shared_ptr<const ResourcePackRoot>, BitmapPtr>;

/// One load of a `VLoader`: it decodes what arrives, and fails when that is neither a pack nor a picture.
class VBaseLoader : public VURLLoader {
 public:
  using VURLLoader::VURLLoader;

  LoadedContent content;

  void loadBytes(std::string bytes);

 private:
  void receive(std::string bytes) override;
};

}  // namespace varnel
