#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "app/wendrath.h"
#include "game/commands/v_script_slg_halvek.h"
#include "game/state/v_halvek_object.h"
#include "game/windows/game_screens.h"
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
  static constexpr std::string_view kMainScript = "script/MainSLG.vf";

  /// Begins to load the main script. The host's loop does the rest.
  Application(Host& host, const Launch& launch);
  ~Application();

  VScript& script() { return script_; }
  VHalvekObject& state() { return state_; }

 private:
  VGlobal global_;
  const std::shared_ptr<Wendrath> document_;
  // The router and the screens only note where the state will be.
  VScriptSLGHalvek router_{state_};
  GameScreens screens_{state_};
  VScript script_;
  VHalvekObject state_;
};

}  // namespace varnel
