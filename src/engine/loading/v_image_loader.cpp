/*
 * Loads pictures from a path, from bytes or from a list of paths, where each completed picture
 * starts the next load. A failure ends the list, since nothing then calls `loadNext`.
 */
#include "engine/loading/v_image_loader.h"

#include <iterator>
#include <utility>

#include "engine/core/v_event.h"

namespace varnel {

std::shared_ptr<VImageLoader> VImageLoader::start(VGlobal& global, Source source) {
  auto loader = std::make_shared<VImageLoader>(global);
  if (auto* path = std::get_if<std::string>(&source)) {
    loader->type = TYPE_VLOADER_IMAGE;
    loader->load(std::move(*path));
  } else if (auto* bytes = std::get_if<Bytes>(&source)) {
    loader->type = TYPE_VLOADER_BYTES;
    loader->loadBytes(std::move(bytes->file));
  } else if (auto* paths = std::get_if<std::vector<std::string>>(&source)) {
    loader->type = TYPE_VLOADER_IMAGE_ARRAY;
    loader->paths_ = std::move(*paths);
    loader->loadNext();
  }
  return loader;
}

void VImageLoader::die() {
  data = nullptr;
  dateArray.clear();
  paths_.clear();
  VLoader::die();
}

void VImageLoader::complete(const Event& event) {
  // A copy, since starting the next load resets the stored content.
  const LoadedContent loaded = content();
  const auto* picture = std::get_if<BitmapPtr>(&loaded);
  if (!picture) {
    ioError({.type = Event::IO_ERROR, .text = "a resource pack, not a picture"});
    return;
  }

  if (type == TYPE_VLOADER_IMAGE_ARRAY) {
    dateArray.push_back(*picture);
  } else {
    data = *picture;
  }

  if (hasNext()) {
    // A listener may call `die` here. That empties `paths_`, so `loadNext` checks again and does
    // nothing.
    dispatchEvent(VEvent(VEvent::ONE_COMPLETE));
    loadNext();
  } else {
    VLoader::complete(event);
    // The base version on purpose: the override would also clear the pictures just delivered.
    VLoader::die();
  }
}

bool VImageLoader::hasNext() const { return loadIndex >= 0 && loadIndex < std::ssize(paths_); }

void VImageLoader::loadNext() {
  // The index moves on before the load completes. With two paths it is 2 while the second loads,
  // so that completion finds no next.
  if (hasNext()) load(paths_[loadIndex++]);
}

}  // namespace varnel
