#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include <pango/pangocairo.h>

#include "platform/display/cairo_handles.h"
#include "platform/display/markup.h"

namespace varnel {

/// A text broken into lines, in stage pixels whatever the screen. A line's height follows from its font size alone, so
/// that screens fit with any font.
class TextLayout {
 public:
  struct Line {
    PangoLayoutLine* glyphs;
    double top;
    double baseline;
    double bottom;
  };

  TextLayout(StyledText styled, std::optional<double> wrapWidth);

  const std::string& text() const { return styled_.text; }
  /// Never empty.
  const std::vector<Line>& lines() const { return lines_; }
  Size size() const { return size_; }
  std::string linkAt(Point point) const;

 private:
  StyledText styled_;
  std::unique_ptr<PangoLayout, Releaser<g_object_unref>> layout_;
  std::vector<Line> lines_;
  Size size_;
};

}  // namespace varnel
