#pragma once

#include <string>
#include <utility>

#include "support/test_assets.h"
#include "support/test_game.h"

namespace varnel {

/// A game whose statements run once the test assets are loaded. The files of `setup` take the place of the assets'.
class StoryGame : public TestGame {
 public:
  explicit StoryGame(const std::string& statements, TestSetup setup = {})
      : TestGame(kLoadAssets + statements, withAssets(std::move(setup))) {}

 private:
  static TestSetup withAssets(TestSetup setup) {
    setup.files.insert(testAssets().begin(), testAssets().end());
    return setup;
  }
};

/// The block of a scene on the open field, after which the player has control.
inline std::string fieldScene(const std::string& walkers, const std::string& functions = "",
                              const std::string& loop = "") {
  return "HalvekRMap.start();initialization.start;addMap(maps,field);" + walkers +
         "initialization.end;function.start;" + functions + "function.end;loop.start;" + loop +
         "loop.end;HalvekRMap.end();HalvekRunMode.set(0);";
}

}  // namespace varnel
