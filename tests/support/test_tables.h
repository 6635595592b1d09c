#pragma once

#include "support/test_game.h"

namespace varnel {

/// The eight tables of `testAssets`, with numbers that are easy to work by hand.
GameFiles testTables();

}  // namespace varnel
