#pragma once

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "support/test_assets.h"

namespace varnel {

/// The text of a script in seeds/.
std::string seedScript(std::string_view name);

/// The test assets, played by a careless player. Error lines are what bad input should get, so they are let pass.
class FuzzGame {
 public:
  /// Runs the first frame of `script`, after the statements that load the assets. `files` are laid over those, and
  /// every random draw and every gesture follows from `input`. The other seed scripts are in the folder "script".
  FuzzGame(std::string_view input, std::string_view script, GameFiles files = {});
  ~FuzzGame();

  /// Makes so many gestures, with frames between them, and then composites the screen.
  void play(int gestures);
  void frames(int count) { host_.runFrames(count); }
  VHalvekObject& state() { return application_->state(); }

  /// The first slot's file, as a key of `files` and as a path.
  static constexpr const char* kSaveFile = "storage/varnel/WenDrath/save1.svf";
  std::filesystem::path savePath() const;

 private:
  void hear(std::string_view line);
  int below(std::size_t bound) { return static_cast<int>(random_() % bound); }
  void gesture();
  Point anywhere();
  Point onText();
  Point nearUnit();

  const GameFiles files_;
  std::mt19937_64 random_;
  int lines_ = 0;
  VirtualHost host_;
  std::optional<Application> application_;
};

}  // namespace varnel
