#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/style_sheet.h"

namespace varnel {

struct TextFormat {
  int size = 12;
  Rgb colour = 0x000000;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::string link;

  bool operator==(const TextFormat&) const = default;
};

/// Valid UTF-8 without markup, and the look of each stretch of it.
struct StyledText {
  struct Run {
    /// The byte after its last. It begins where the run before it ends.
    std::size_t end = 0;
    TextFormat format;
  };

  std::string text;
  std::vector<Run> runs;

  /// The look of a byte; past the end, that of the last.
  const TextFormat& formatAt(std::size_t byte) const;
};

/// Takes any text: unknown tags are dropped, and a "<" that begins no tag stands for itself.
StyledText parseMarkup(std::string_view html, const StyleSheet& sheet);

}  // namespace varnel
