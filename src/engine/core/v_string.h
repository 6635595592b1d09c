#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace varnel {

struct VString {
  /// Drops tab, space, CR, LF, form feed and the ideographic space from both ends.
  static std::string_view trim(std::string_view text);
  static bool isWhitespace(std::string_view character);
  /// Letters, digits and "_", each drawn with `random`.
  static std::string getRandWord(int length, const std::function<double()>& random);

  static bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
  }
  /// Nothing is trimmed, and an empty text gives one empty piece.
  static std::vector<std::string> split(std::string_view text, std::string_view separator);
  static std::string join(const std::vector<std::string>& pieces, std::string_view separator);
  static std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
  /// Turns every backslash followed by "n" into a line break.
  static std::string withLineBreaks(std::string_view text);
};

}  // namespace varnel
