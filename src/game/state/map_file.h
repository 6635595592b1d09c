#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/search/v_star_query.h"
#include "engine/widgets/v_loading.h"
#include "script/v_script.h"

namespace varnel {

/// A field map or a battle map.
struct MapFile {
  BitmapPtr picture;
  CodeGrid grid;

  /// Throws `DataError`, also for a file that holds a second picture's worth of bytes or more after its picture.
  static MapFile read(std::string_view bytes);
};

/// Adds the progress bar of a load to the middle of the stage.
std::shared_ptr<VLoading> addLoadingBar(VSprite& parent);

/// The path that an "addMap(folder,file)" statement names.
std::string mapPath(const Statement& addMap);

/// Loads the statement's map file behind a progress bar on `scene`. A file that cannot be read halts the script.
void loadMapFile(VScript& script, const Statement& addMap, VSprite& scene, std::function<void(MapFile)> then);

}  // namespace varnel
