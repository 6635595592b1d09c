#include "game/state/map_file.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/v_string.h"
#include "game/state/picture_lists.h"
#include "platform/io/data_error.h"
#include "platform/io/zlib_stream.h"
#include "script/file_loads.h"

namespace varnel {
namespace {

/// Short rows are filled up to the first one's width, so a small text can describe a vast grid.
constexpr std::size_t kMostCells = 1 << 18;
constexpr int kBarWidth = 400;

}  // namespace

MapFile MapFile::read(std::string_view bytes) {
  const Inflated content(bytes);
  ByteReader reader(content.bytes());
  const std::uint32_t width = reader.readU32();
  const std::uint32_t height = reader.readU32();

  MapFile map;
  const std::string_view grid = reader.readRecord();
  for (const std::string& row : VString::split(grid, "\n")) map.grid.push_back(VString::split(row, ","));
  if (map.grid.size() * map.grid.front().size() > kMostCells) throw DataError("its grid is absurdly large");

  const std::size_t following = content.bytes().size() - (grid.data() + grid.size() - content.bytes().data());
  if (BitmapData::isSaneSize(width, height)) {
    const std::size_t pixelBytes = std::size_t{4} * width * height;
    if (following < pixelBytes) {
      throw DataError(fmt::format("its {} x {} picture takes {} bytes, and only {} follow its grid", width, height,
                                  pixelBytes, following));
    }
    map.surplusBytes = following - pixelBytes;
  }
  map.picture = readPixels(reader, width, height);
  return map;
}

std::shared_ptr<VLoading> addLoadingBar(VSprite& parent) {
  auto bar = parent.add<VLoading>(kBarWidth);
  bar->moveTo({(kStage.width - bar->width()) / 2, (kStage.height - bar->height()) / 2});
  return bar;
}

std::string mapPath(const Statement& addMap) { return addMap.argument(0) + "/" + addMap.argument(1); }

void loadMapFile(VScript& script, const Statement& addMap, VSprite& scene, std::function<void(MapFile)> then) {
  const auto bar = addLoadingBar(scene);
  const auto map = std::make_shared<MapFile>();
  // Pixels of another size than 4 bytes make the picture longer than its width and height say, and show garbled.
  const auto reportSurplus = [&script, addMap](const MapFile& file) {
    if (file.surplusBytes == 0) return;
    script.skip(addMap, fmt::format("{}: {} bytes follow its {} x {} picture, which takes {}; they are not read, and "
                                    "the picture may show garbled",
                                    mapPath(addMap), file.surplusBytes, file.picture->width(), file.picture->height(),
                                    std::size_t{4} * file.picture->width() * file.picture->height()));
  };
  loadFile(script, addMap,
           {.path = mapPath(addMap),
            .read = [map](std::string_view bytes) { *map = MapFile::read(bytes); },
            .then =
                [map, reportSurplus, removeBar = weakly(*bar, &VLoading::removeFromParent), then = std::move(then)] {
                  removeBar();
                  reportSurplus(*map);
                  then(std::move(*map));
                },
            .progress = weakly(*bar, &VLoading::setPer)});
}

}  // namespace varnel
