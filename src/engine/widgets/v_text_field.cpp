/*
 * Types a text out on a timer. `setWindText` cuts it into units, each tick adds one to the markup
 * shown so far and sets the field anew, and the tick after the last unit stops the timer and
 * dispatches the end event. `typeNext` uses `typing_` and `timer_` unchecked, which holds because
 * `removeAllEventListener` drops both together.
 */
#include "engine/widgets/v_text_field.h"

#include <limits>
#include <utility>

#include "engine/core/v_event.h"
#include "engine/core/v_string.h"
#include "engine/widgets/typing_units.h"

namespace varnel {

StyleSheet VTextField::typingSheet(int fontSize) {
  return {
      {"p", {.size = fontSize, .colour = 0xFFFFFF, .bold = true}},
      {".red", {.colour = 0xFF0000}},
      {".yellow", {.colour = 0xFFFF00}},
      {".green", {.colour = 0x00FF00}},
      {".blue", {.colour = 0x0000FF}},
      {".pink", {.colour = 0xFF00FF}},
      {".black", {.colour = 0x000000}},
  };
}

void VTextField::setWindText(EventLoop& loop, std::string_view text, std::optional<StyleSheet> sheet, double delayMs,
                             int repeatCount) {
  typing_ = Typing{.units = typingUnits(text)};
  setText("");
  css = sheet ? std::move(*sheet) : typingSheet();
  setStyleSheet(*css);
  if (!timer_)
    timer_.emplace(
        loop, delayMs, [this] { typeNext(); }, repeatCount);
  timer_->start();
}

void VTextField::windOver() {
  // The units must be joined before the next call, which discards them.
  if (typing_) showTyped(VString::join(typing_->units, ""));
  removeAllEventListener();
}

void VTextField::removeAllEventListener() {
  timer_.reset();
  typing_.reset();
  EngineObject::removeAllEventListener();
}

void VTextField::typeNext() {
  if (typing_->next < typing_->units.size()) {
    typing_->shown += typing_->units[typing_->next++];
    showTyped(typing_->shown);
  } else {
    // The timer stops before the event, since a listener may start a new typing on the same timer.
    timer_->stop();
    dispatchEvent(VEvent(VEvent::VTEXT_MAX));
  }
}

void VTextField::showTyped(const std::string& markup) {
  // The paragraph tag brings in the sheet's `p` style.
  setHtmlText("<p>" + markup + "</p>");
  // Asking for the last line's number would lay the whole text out on every tick, whether or not it is drawn.
  setScrollV(std::numeric_limits<int>::max());
}

}  // namespace varnel
