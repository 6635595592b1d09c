/*
 * Sets up what the engine shares and offers lookups that give an empty result instead of a
 * DataError when a pack or an entry is missing. The request object is built last, since it
 * receives this object.
 */
#include "engine/core/v_global.h"

#include <utility>

#include "engine/core/v_string.h"
#include "engine/loading/v_net.h"
#include "platform/io/data_error.h"

namespace varnel {

VGlobal::VGlobal(Host& gameHost, GameFolder gameFolder)
    : host(gameHost),
      stage(gameHost.stage()),
      log(gameHost.log),
      folder(std::move(gameFolder)),
      manager(gameHost.loop()),
      url_(std::make_unique<VNet>(*this)) {}

// Defined here because deleting the request object needs its complete type, which the header only
// declares.
VGlobal::~VGlobal() = default;

VNet& VGlobal::url() { return *url_; }

BitmapPtr VGlobal::getBitmapData(const ResourcePackRoot* pack, std::string_view name) {
  try {
    return pack ? pack->getClassByName(name).newPicture() : nullptr;
  } catch (const DataError&) {
    return nullptr;
  }
}

std::optional<Sound> VGlobal::getClass(const ResourcePackRoot* pack, std::string_view name) {
  if (!pack) return std::nullopt;
  try {
    return pack->getClassByName(name).newSound();
  } catch (const DataError&) {
    return std::nullopt;
  }
}

std::vector<std::vector<std::string>> VGlobal::getArray(std::string_view text) {
  std::vector<std::vector<std::string>> lists;
  while (!text.starts_with(']')) {
    const std::size_t open = text.find('[');
    const std::size_t close = text.find(']', open);
    // Covers a missing opening bracket too, as a search from past the end finds nothing.
    // "x[1,2]y[3]" gives the lists 1, 2 and 3; "[]" gives one list with one empty text.
    if (close == std::string_view::npos) break;
    lists.push_back(VString::split(text.substr(open + 1, close - open - 1), ","));
    text.remove_prefix(close + 1);
  }
  return lists;
}

}  // namespace varnel
