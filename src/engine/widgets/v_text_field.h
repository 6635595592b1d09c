#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/engine_object.h"
#include "platform/display/text_field.h"
#include "platform/host/event_loop.h"

namespace varnel {

/// A text field that can type its text out, one character to a tick of its own timer.
class VTextField : public EngineObject<TextField> {
 public:
  static constexpr AutoSize CENTER = AutoSize::Centre;
  static constexpr AutoSize LEFT = AutoSize::Left;
  static constexpr AutoSize RIGHT = AutoSize::Right;
  static constexpr AutoSize NONE = AutoSize::None;
  static constexpr double kTypingDelayMs = 50;

  /// White bold text, with the classes red, yellow, green, blue, pink and black.
  static StyleSheet typingSheet(int fontSize = 18);

  /// The sheet of the last typing.
  std::optional<StyleSheet> css;

  /// Starts typing. `VEvent::VTEXT_MAX` follows one delay after the last character. A field that still has its timer
  /// keeps that timer's delay and repeat count.
  void setWindText(EventLoop& loop, std::string_view text, std::optional<StyleSheet> sheet = {},
                   double delayMs = kTypingDelayMs, int repeatCount = 0);
  /// Shows the whole text and drops the listeners, so no event follows.
  void windOver();

  /// Also ends the typing where it stands.
  void removeAllEventListener() override;

 private:
  struct Typing {
    std::vector<std::string> units;
    std::size_t next = 0;
    std::string shown;
  };

  void typeNext();
  void showTyped(const std::string& markup);

  std::optional<Typing> typing_;
  std::optional<Timer> timer_;
};

}  // namespace varnel
