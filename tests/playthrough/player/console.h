#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "platform/host/virtual_host.h"
#include "support/shown_text.h"

namespace varnel::playthrough {

/// One run of the program as a player has it: a screen to look at and a pointer. The game's state can be read but not
/// changed. Whatever is waited for in vain throws, with an account of the screen.
class Console {
 public:
  Console(const Launch& launch, std::uint64_t seed);

  VirtualHost& host() { return host_; }
  const VHalvekObject& state() { return application_->state(); }
  std::string variable(std::string_view name) { return application_->script().variable(name); }
  const std::vector<std::string>& errors() const { return errors_; }
  /// Runs after every frame, for whoever takes pictures or measurements.
  std::function<void()> afterFrame;

  /// Lets one game tick pass.
  void tick();
  void waitFor(std::string_view what, const std::function<bool()>& done);

  /// The box of the frontmost text that reads so.
  std::optional<Rect> findText(std::string_view text) { return placeOfText(host_.stage(), text); }
  bool shows(std::string_view text) { return findText(text).has_value(); }
  bool showsSpeech();
  bool showsWindow();

  /// Taps, and lets a tick pass.
  void tap(Point point);
  /// Waits for the text first.
  void tapText(std::string_view text);

 private:
  std::vector<std::string> errors_;
  VirtualHost host_;
  /// Made once the host's log is ours.
  std::optional<Application> application_;
};

}  // namespace varnel::playthrough
