#pragma once

#include <optional>
#include <string_view>

#include "platform/display/stage.h"

namespace varnel {

/// The box of the frontmost text that reads so.
inline std::optional<Rect> placeOfText(Stage& stage, std::string_view text) {
  std::optional<Rect> frontmost;
  for (const ShownText& shown : stage.shownTexts()) {
    if (shown.text == text) frontmost = shown.place;
  }
  return frontmost;
}

inline Point middleOf(const Rect& box) { return {box.x + box.width / 2, box.y + box.height / 2}; }

}  // namespace varnel
