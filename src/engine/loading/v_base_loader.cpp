/*
 * Decides from the first bytes whether a load is a resource pack or a picture, and decodes it.
 * Both ways of loading wrap their source in a function that is opened aside from the loop; only
 * the finished content is stored on the loop.
 */
#include "engine/loading/v_base_loader.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "platform/io/data_error.h"
#include "platform/io/picture_file.h"

namespace varnel {
namespace {

constexpr std::string_view kArchiveSignature = "PK";

struct Arrival {
  LoadedContent content;
  std::size_t size = 0;
};

Arrival contentOf(const ByteSource& file) {
  std::array<char, kArchiveSignature.size()> start{};
  // A file shorter than the signature gives a shorter view, which never matches, so it goes to the
  // picture decoder.
  if (std::string_view(start.data(), file.read(0, start)) == kArchiveSignature) {
    return {ResourcePackRoot::read(file), file.size()};
  }
  try {
    return {decodePicture(file), file.size()};
  } catch (const DataError& error) {
    throw DataError(fmt::format("neither a resource pack nor a usable picture ({})", error.what()));
  }
}

}  // namespace

void VBaseLoader::load(std::string path) {
  loadFrom([folder = global_.folder, path = std::move(path)] { return folder.open(path); });
}

void VBaseLoader::loadBytes(std::string bytes) {
  // Shared, because a `std::function` must be copyable and a copy should not duplicate the bytes.
  loadFrom([bytes = std::make_shared<const HeldBytes>(std::move(bytes))] { return bytes; });
}

void VBaseLoader::loadFrom(std::function<std::shared_ptr<const ByteSource>()> open) {
  loadAside<Arrival>([open = std::move(open)] { return contentOf(*open()); },
                     [this](Arrival&& arrival) {
                       content = std::move(arrival.content);
                       return arrival.size;
                     });
}

}  // namespace varnel
