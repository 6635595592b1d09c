#pragma once

#include <string>
#include <string_view>

#include "support/test_game.h"

namespace varnel {

/// The statements that load `testAssets`.
inline const std::string kLoadAssets =
    "HalvekObjectLoad.loadimg();HalvekObjectLoad.loadfile();Load.swf(item,images/item.zip);";

/// A small, complete game folder without scripts. Its tables stand in test_tables.cpp, and its maps are the open
/// "maps/field" (34 x 21 nodes) and the plain "maps/battle" (16 x 10 tiles).
const GameFiles& testAssets();

/// The bytes of a map file whose picture is one colour, with that share of the pixels that its size says.
std::string mapFile(int width, int height, std::string_view gridText, double pixelShare = 1);
/// The grid text of so many cells of code 0.
std::string openGrid(int columns, int rows);

}  // namespace varnel
