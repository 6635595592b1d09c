/*
 * Decodes map files and loads them for a script. An inflated file holds width and height, then the
 * grid as a record of comma-separated rows, then the pixels. `loadMapFile` shows a bar on the
 * scene, lets `MapFile::read` fill a shared map, and hands that map to the caller's callback once
 * the bar is gone.
 */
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
  // Counts every row at the first one's width. 512 rows of 512 cells make 262144, which is just
  // allowed.
  if (map.grid.size() * map.grid.front().size() > kMostCells) throw DataError("its grid is absurdly large");

  // `grid` is a view into the inflated bytes, so the distance from their start to its end is what
  // has been used up.
  const std::size_t following = content.bytes().size() - (grid.data() + grid.size() - content.bytes().data());
  // Other sizes skip these checks and are refused by `readPixels`.
  if (BitmapData::isSaneSize(width, height)) {
    // An 800 x 480 picture takes 1536000 bytes. With 3071999 bytes after the grid it is read; with
    // 3072000 the surplus equals a whole picture and the file is refused.
    const std::size_t pixelBytes = std::size_t{4} * width * height;
    if (following < pixelBytes) {
      throw DataError(fmt::format("its {} x {} picture takes {} bytes, and only {} follow its grid", width, height,
                                  pixelBytes, following));
    }
    // A few bytes of padding are ignored; a second picture's worth is what pixels of another size than 4 bytes leave,
    // and they would show garbled.
    if (const std::size_t surplus = following - pixelBytes; surplus > 0 && surplus >= pixelBytes) {
      throw DataError(
          fmt::format("its {} x {} picture takes {} bytes, and {} follow its grid, as pixels of more "
                      "than 4 bytes would give",
                      width, height, pixelBytes, following));
    }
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
  // Shared by both callbacks: `read` fills it, and `then` moves it out.
  const auto map = std::make_shared<MapFile>();
  loadFile(script, addMap, script.awaitFile(),
           {.path = mapPath(addMap),
            .read = [map](std::string_view bytes) { *map = MapFile::read(bytes); },
            .then =
                [map, removeBar = weakly(*bar, &VLoading::removeFromParent), then = std::move(then)] {
                  removeBar();
                  then(std::move(*map));
                },
            .progress = weakly(*bar, &VLoading::setPer)});
}

}  // namespace varnel
