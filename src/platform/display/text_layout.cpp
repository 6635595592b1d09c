/*
 * Has Pango break styled text into lines, then stacks those lines by its own measure, from font
 * size and not from font metrics. The constructor does all the work; afterwards a link is found by
 * going from a point to a line, from there to a byte of the text, and from that to its format.
 */
#include "platform/display/text_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/font_context.h"

namespace varnel {
namespace {

constexpr double kLineHeight = 1.2;
constexpr double kAscent = 0.96;
/// Pango counts in 1024ths of a pixel, in an int.
constexpr double kWidestWrap = 100'000;

auto attributesOf(const StyledText& styled) {
  std::unique_ptr<PangoAttrList, Releaser<pango_attr_list_unref>> list(pango_attr_list_new());
  std::size_t start = 0;
  for (const StyledText::Run& run : styled.runs) {
    // Runs carry only their end, so each begins where the one before it stopped. Indices are in
    // bytes, and the list takes ownership of the attribute.
    const auto add = [&](PangoAttribute* attribute) {
      attribute->start_index = start;
      attribute->end_index = run.end;
      pango_attr_list_insert(list.get(), attribute);
    };
    // Widens 8 bits to 16 by repeating the byte: 0x80 becomes 0x8080, and 0xFF the full 0xFFFF.
    const auto channel = [&](int shift) { return static_cast<guint16>((run.format.colour >> shift & 0xFF) * 0x101); };
    add(pango_attr_size_new_absolute(run.format.size * PANGO_SCALE));
    add(pango_attr_foreground_new(channel(16), channel(8), channel(0)));
    add(pango_attr_insert_hyphens_new(FALSE));
    if (run.format.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    if (run.format.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    if (run.format.underline) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    start = run.end;
  }
  return list;
}

int largestSize(const StyledText& styled, const PangoLayoutLine& line) {
  // Begins with the format at the line's start, because an empty line has no runs and still needs
  // a height.
  int size = styled.formatAt(line.start_index).size;
  for (const GSList* run = line.runs; run; run = run->next) {
    size = std::max(size, styled.formatAt(static_cast<const PangoGlyphItem*>(run->data)->item->offset).size);
  }
  return size;
}

}  // namespace

TextLayout::TextLayout(StyledText styled, std::optional<double> wrapWidth)
    : styled_(std::move(styled)), layout_(pango_layout_new(fontContext())) {
  PangoLayout* layout = layout_.get();
  pango_layout_set_auto_dir(layout, FALSE);
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  // A field of width 0 asks for -4, which is raised to 1: to Pango a width of -1 means no wrapping
  // at all.
  if (wrapWidth) pango_layout_set_width(layout, pango_units_from_double(std::clamp(*wrapWidth, 1.0, kWidestWrap)));
  pango_layout_set_text(layout, styled_.text.data(), static_cast<int>(styled_.text.size()));
  pango_layout_set_attributes(layout, attributesOf(styled_).get());

  // The lines belong to the layout, so the pointers kept in lines_ hold only while layout_ lives
  // and is not changed.
  for (const GSList* entry = pango_layout_get_lines_readonly(layout); entry; entry = entry->next) {
    auto* glyphs = static_cast<PangoLayoutLine*>(entry->data);
    const int fontSize = styled_.text.empty() ? 0 : largestSize(styled_, *glyphs);
    const double top = size_.height;
    size_.height += std::round(fontSize * kLineHeight);
    lines_.push_back({glyphs, top, top + std::round(fontSize * kAscent), size_.height});

    PangoRectangle extent;
    pango_layout_line_get_extents(glyphs, nullptr, &extent);
    size_.width = std::max(size_.width, std::ceil(pango_units_to_double(extent.width)));
  }
}

std::string TextLayout::linkAt(Point point) const {
  // Takes the first line whose bottom lies below the point, so y = 14 between two lines of 14
  // falls to the second. A point above the text would get the first line, which the box check then
  // rejects.
  const auto line = std::ranges::upper_bound(lines_, point.y, {}, &Line::bottom);
  const bool onText =
      line != lines_.end() && Rect{0, 0, std::min(size_.width, kWidestWrap), size_.height}.contains(point);
  int byte = 0;
  // Pango answers false for a point beside the line's own text, so the empty space after a short
  // line carries no link.
  if (!onText || !pango_layout_line_x_to_index(line->glyphs, pango_units_from_double(point.x), &byte, nullptr))
    return {};
  return styled_.formatAt(byte).link;
}

}  // namespace varnel
