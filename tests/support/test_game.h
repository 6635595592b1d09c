#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "platform/host/virtual_host.h"
#include "support/temp_folder.h"

namespace varnel {

/// The files of a game folder, by path.
using GameFiles = std::map<std::string, std::string>;

struct TestSetup {
  GameFiles files;
  /// Where saves lie. By default a temporary folder of this game's own.
  std::filesystem::path storage;
  Variables parameters;
  std::uint64_t seed = 1;
  /// A finished game to play instead, whose own main script then runs.
  std::filesystem::path folder;
  /// Holds every load in flight for so many frames once it is done, from the main script on, as a slow file would.
  int loadFrames = 0;
};

/// A game of a few lines, played on the virtual host. It fails the test if it ends with error lines nobody took.
class TestGame {
 public:
  /// Writes the files and `mainScript` into a temporary folder, and runs the first frame, by which every file that the
  /// script loads before its first real wait has arrived.
  explicit TestGame(std::string_view mainScript, TestSetup setup = {});
  ~TestGame();

  VirtualHost& host() { return host_; }
  VScript& script() { return application_->script(); }
  VHalvekObject& state() { return application_->state(); }
  const std::filesystem::path& storage() const { return storage_; }

  void frames(int count) { host_.runFrames(count); }
  /// Runs frames until `done` holds. Returns false after `limit` of them.
  bool runUntil(const std::function<bool()>& done, int limit = 6000);
  bool runUntil(std::string_view variable, std::string_view value, int limit = 6000);
  /// Runs statements now, in front of whatever is pending, which stays halted behind them.
  void run(std::string_view statements);

  void tap(Point position) { host_.tap(position); }
  /// The middle of the frontmost text that reads so. Fails the test when there is none.
  Point middleOf(std::string_view text);
  void tapText(std::string_view text) { tap(middleOf(text)); }

  /// "null" for an unset variable.
  std::string var(std::string_view name);
  /// The texts on the screen, back to front.
  std::vector<std::string> texts();
  bool shows(std::string_view text);
  Rgb pixel(int x, int y);
  /// The error lines since the last call.
  std::vector<std::string> takeErrors();

 private:
  TempFolder folder_;
  const std::filesystem::path storage_;
  std::vector<std::string> errors_;
  VirtualHost host_;
  std::optional<Application> application_;
};

}  // namespace varnel
