#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/display_object.h"
#include "platform/display/style_sheet.h"

namespace varnel {

class TextLayout;

enum class AutoSize { None, Left, Centre, Right };

/// Text in a box of 100 x 100 with a margin of 2 pixels; black and of size 12 unless the markup says otherwise. It
/// takes the pointer over its whole box, and dispatches `Event::LINK` for a tap on an `<a href='event:...'>`.
class TextField : public DisplayObject {
 public:
  /// Understands `p`, `br`, `font` (size, color), `b`, `i`, `u`, `a`, `span` (class) and entities, and forgives the
  /// rest.
  void setHtmlText(std::string html);
  /// The markup as it was set.
  const std::string& htmlText() const { return html_; }
  void setText(const std::string& text);
  /// The text without markup, with "\n" between its lines.
  std::string text() const;

  void setStyleSheet(StyleSheet sheet);
  void setWordWrap(bool wrap);
  /// The box follows the text: in height alone while words wrap.
  void setAutoSize(AutoSize mode);
  void setBackground(Rgb colour);

  /// The first line shown, counted from 1.
  int scrollV() const;
  int maxScrollV() const;
  void setScrollV(int line);

  Rect bounds() const override;
  /// Resizes the box; the text is not scaled.
  void setWidth(double width) override;
  void setHeight(double height) override;

  /// The address of the link under a point of the field, or an empty text.
  std::string linkAt(Point point) const;

  void paint(Painter& painter) const override;
  void describeContent(Fingerprint& fingerprint) const override;
  bool covers(Point point) const override { return bounds().contains(point); }

 private:
  /// Made when it is first asked for, and kept until the text or its setting changes.
  const TextLayout& layout() const;
  void invalidate();
  /// Where the text's first line would begin if it were in view.
  Point textOrigin() const;

  std::string html_;
  StyleSheet sheet_;
  Size size_{100, 100};
  bool wordWrap_ = false;
  AutoSize autoSize_ = AutoSize::None;
  std::optional<Rgb> background_;
  int scrollV_ = 1;
  std::uint64_t revision_ = 0;
  mutable std::shared_ptr<const TextLayout> layout_;
};

/// Lays out a text and drops it. Pango loads the fonts of a size, a weight and a script the first time it lays them
/// out, a millisecond or more each; after this, a text in the same look shows without that wait.
void loadFontsOf(const std::string& html);

}  // namespace varnel
