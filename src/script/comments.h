#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace varnel {

/// A script file's text without its comments, and where each of its lines now begins.
struct Uncommented {
  std::string text;
  /// The offset in `text` at which each line of the file begins, the first line first. The lines that a block comment
  /// took away begin where the comment was.
  std::vector<std::size_t> lineStarts;

  /// The line, counted from 1, on which the character at `offset` was written.
  int lineOf(std::size_t offset) const;
};

/// Takes out block comments first, and then line comments. A line comment's line feed stays.
Uncommented removeComments(std::string_view text);

}  // namespace varnel
