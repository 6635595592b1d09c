#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/widgets/v_text_field.h"

namespace varnel {

/// A text field that takes the size of its text.
class VLabel : public VTextField {
 public:
  explicit VLabel(std::optional<Rgb> background = {});
};

/// The look of a label's text.
struct TextStyle {
  static constexpr int kDefaultSize = 12;

  int size = kDefaultSize;
  Rgb colour = 0xFFFFFF;
  bool isBold = false;

  static constexpr TextStyle plain(int size, Rgb colour = 0xFFFFFF) { return {size, colour, false}; }
  static constexpr TextStyle bold(int size, Rgb colour = 0xFFFFFF) { return {size, colour, true}; }

  /// The text inside the tags for this look. Markup in the text takes effect.
  std::string html(std::string_view text) const;
};

/// With a `wrapWidth` the label is that wide and grows downwards.
std::shared_ptr<VLabel> addLabel(Container& parent, std::string_view text, Point at, const TextStyle& style,
                                 std::optional<double> wrapWidth = {});

}  // namespace varnel
