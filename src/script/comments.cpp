#include "script/comments.h"

#include <algorithm>

namespace varnel {
namespace {

/// Also gives, for each line feed that went with a comment, the offset in the result at which the comment was.
std::string withoutBlockComments(std::string_view text, std::vector<std::size_t>& lostBreaks) {
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    // The slash may be one from before a comment that has just been removed.
    if (text[at] != '*' || !kept.ends_with('/')) {
      kept += text[at];
      continue;
    }
    kept.pop_back();
    const std::size_t end = text.find("*/", at + 1);
    const std::string_view comment = text.substr(at, end == std::string_view::npos ? end : end - at);
    lostBreaks.insert(lostBreaks.end(), std::ranges::count(comment, '\n'), kept.size());
    at = end;
    if (at++ == std::string_view::npos) break;
  }
  return kept;
}

/// Moves the offsets in `places`, which are in order, to where their characters land.
std::string withoutLineComments(std::string_view text, std::vector<std::size_t>& places) {
  std::string kept;
  kept.reserve(text.size());
  auto place = places.begin();
  std::size_t consumed = 0;
  while (consumed < text.size()) {
    const std::size_t comment = std::min(text.find("//", consumed), text.size());
    const std::size_t resumed = std::min(text.find('\n', comment), text.size());
    for (; place != places.end() && *place <= resumed; ++place) {
      *place = *place <= comment ? kept.size() + (*place - consumed) : kept.size() + (comment - consumed);
    }
    kept += text.substr(consumed, comment - consumed);
    consumed = resumed;
  }
  for (; place != places.end(); ++place) *place = kept.size();
  return kept;
}

}  // namespace

int Uncommented::lineOf(std::size_t offset) const {
  return static_cast<int>(std::ranges::upper_bound(lineStarts, offset) - lineStarts.begin());
}

Uncommented removeComments(std::string_view text) {
  std::vector<std::size_t> lostBreaks;
  Uncommented result{withoutLineComments(withoutBlockComments(text, lostBreaks), lostBreaks), {0}};
  auto lost = lostBreaks.begin();
  for (std::size_t at = result.text.find('\n'); at != std::string::npos; at = result.text.find('\n', at + 1)) {
    for (; lost != lostBreaks.end() && *lost <= at; ++lost) result.lineStarts.push_back(*lost);
    result.lineStarts.push_back(at + 1);
  }
  result.lineStarts.insert(result.lineStarts.end(), lost, lostBreaks.end());
  return result;
}

}  // namespace varnel
