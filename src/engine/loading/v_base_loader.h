#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/loading/v_url_loader.h"

namespace varnel {

/// Nothing, a resource pack or a picture: the bytes decide.
using LoadedContent = std::variant<std::monostate, std::shared_ptr<const ResourcePackRoot>, BitmapPtr>;

/// One load of a `VLoader`: it decodes what arrives, aside from the loop, and fails when that is neither a pack nor a
/// picture.
class VBaseLoader : public VURLLoader {
 public:
  using VURLLoader::VURLLoader;

  LoadedContent content;

  /// A picture is decoded from the file where it lies, as its decoder asks for the bytes.
  void load(std::string path);
  void loadBytes(std::string bytes);

 private:
  void loadFrom(std::function<std::shared_ptr<const ByteSource>()> open);
};

}  // namespace varnel
