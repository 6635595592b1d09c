#pragma once

#include <filesystem>
#include <memory>

#include "game/state/v_halvek_object.h"
#include "platform/host/host.h"

namespace varnel {

struct Launch {
  std::filesystem::path game;
  /// Saves lie in its folder "varnel".
  std::filesystem::path storage;
  Variables parameters;
};

/// One run of one game. It owns all that the game shares, and leaves nothing behind.
class Application {
 public:
  /// Begins to load "script/MainSLG.vf". The host's loop does the rest.
  Application(Host& host, const Launch& launch);
  ~Application();

  VScript& script();
  VHalvekObject& state();
};

}  // namespace varnel
