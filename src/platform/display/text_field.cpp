/*
 * Keeps marked-up text and its box, and lays the text out only when something asks for it. Setters
 * that affect line breaking or looks drop the cached layout and take a new revision; the others
 * change only values that describeContent reports itself. Bounds, scrolling, links and painting
 * all work from that one layout.
 */
#include "platform/display/text_field.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/display/painter.h"
#include "platform/display/text_layout.h"

namespace varnel {
namespace {

constexpr double kMargin = 2;

}  // namespace

void TextField::invalidate() {
  layout_ = nullptr;
  revision_ = newRevision();
}

void TextField::setHtmlText(std::string html) {
  if (html == html_) return;
  html_ = std::move(html);
  invalidate();
}

void TextField::setText(const std::string& text) {
  std::string html;
  // These two characters are the ones that could begin a tag or an entity.
  for (const char character : text)
    html += character == '<' ? "&lt;" : character == '&' ? "&amp;" : std::string(1, character);
  setHtmlText(std::move(html));
}

std::string TextField::text() const { return layout().text(); }

void TextField::setStyleSheet(StyleSheet sheet) {
  sheet_ = std::move(sheet);
  invalidate();
}

void TextField::setWordWrap(bool wrap) {
  wordWrap_ = wrap;
  invalidate();
}

void TextField::setAutoSize(AutoSize mode) { autoSize_ = mode; }

void TextField::setBackground(Rgb colour) { background_ = colour; }

void TextField::setWidth(double width) {
  if (width >= 0) size_.width = width;
  invalidate();
}

void TextField::setHeight(double height) {
  // Line breaking does not depend on the height, so the layout stays; a negative height is
  // ignored.
  if (height >= 0) size_.height = height;
}

const TextLayout& TextField::layout() const {
  if (!layout_) {
    const auto wrapWidth = wordWrap_ ? std::optional(size_.width - 2 * kMargin) : std::nullopt;
    layout_ = std::make_shared<TextLayout>(parseMarkup(html_, sheet_), wrapWidth);
  }
  return *layout_;
}

Rect TextField::bounds() const {
  if (autoSize_ == AutoSize::None) return {0, 0, size_.width, size_.height};
  const Size text = layout().size();
  const double width = wordWrap_ ? size_.width : text.width + 2 * kMargin;
  // With a box 100 wide and text 56 wide, the width is 60 and the slack 40: the left edge is at 0,
  // 20 or 40 for Left, Centre or Right.
  const double slack = size_.width - width;
  const double left = autoSize_ == AutoSize::Left ? 0 : autoSize_ == AutoSize::Centre ? slack / 2 : slack;
  return {left, 0, width, text.height + 2 * kMargin};
}

// Limited on reading and not on setting, so a line set before a longer text arrives still counts
// once it is there.
int TextField::scrollV() const { return std::min(scrollV_, maxScrollV()); }

int TextField::maxScrollV() const {
  const auto& lines = layout().lines();
  const double hidden = layout().size().height - (bounds().height - 2 * kMargin);
  const auto first = std::ranges::lower_bound(lines, hidden, {}, &TextLayout::Line::top);
  return static_cast<int>(std::min(first - lines.begin() + 1, std::ssize(lines)));
}

void TextField::setScrollV(int line) { scrollV_ = std::max(line, 1); }

Point TextField::textOrigin() const { return {bounds().x + kMargin, kMargin - layout().lines()[scrollV() - 1].top}; }

std::string TextField::linkAt(Point point) const { return layout().linkAt(point - textOrigin()); }

void TextField::paint(Painter& painter) const {
  if (background_) painter.fillRect(bounds(), *background_, 1);
  painter.drawText(layout(), textOrigin(), bounds());
}

void TextField::describeContent(Fingerprint& fingerprint) const {
  // The width is left out because setWidth takes a new revision. The value for no background
  // differs from every 24-bit colour.
  fingerprint.add(revision_, size_.height, static_cast<int>(autoSize_), scrollV_, background_.value_or(~0U));
}

void loadFontsOf(const std::string& html) { const TextLayout sample(parseMarkup(html, {}), std::nullopt); }

}  // namespace varnel
