/*
 * Makes labels that size themselves to their text, and wraps text in the font markup for a given
 * size, colour and weight.
 */
#include "engine/widgets/v_label.h"

#include <fmt/format.h>

namespace varnel {

VLabel::VLabel(std::optional<Rgb> background) {
  if (background) setBackground(*background);
  setAutoSize(LEFT);
}

std::string TextStyle::html(std::string_view text) const {
  // The colour is padded to six digits, so 0x0000FF becomes `#0000FF` and not `#FF`.
  return fmt::format("<font color='#{:06X}' size='{}'>{}{}{}</font>", colour, size, isBold ? "<b>" : "", text,
                     isBold ? "</b>" : "");
}

std::shared_ptr<VLabel> addLabel(Container& parent, std::string_view text, Point at, const TextStyle& style,
                                 std::optional<double> wrapWidth) {
  auto label = parent.add<VLabel>();
  if (wrapWidth) {
    label->setWordWrap(true);
    label->setWidth(*wrapWidth);
  }
  label->setHtmlText(style.html(text));
  label->moveTo(at);
  return label;
}

}  // namespace varnel
