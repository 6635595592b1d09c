#include "engine/loading/v_base_loader.h"

#include <utility>

#include <fmt/format.h>

#include "platform/io/data_error.h"
#include "platform/io/picture_file.h"

namespace varnel {
namespace {

constexpr std::string_view kArchiveSignature = "PK";

}  // namespace

void VBaseLoader::loadBytes(std::string bytes) {
  loadLater([bytes = std::move(bytes)] { return bytes; });
}

void VBaseLoader::receive(std::string bytes) {
  if (bytes.starts_with(kArchiveSignature)) {
    content = std::make_shared<const ResourcePackRoot>(bytes);
    return;
  }
  try {
    content = decodePicture(bytes);
  } catch (const DataError& error) {
    throw DataError(fmt::format("neither a resource pack nor a usable picture ({})", error.what()));
  }
}

}  // namespace varnel
