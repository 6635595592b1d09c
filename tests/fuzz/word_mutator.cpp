/*
 * Edits an input in place by one to twelve random changes, or declines so that changes of single
 * bytes get their turn. Each change picks a span of the text, be it a number, a word or a
 * statement, and replaces it with an odd number or with a piece copied from the text or from a
 * source. The same input, seed and sources give the same result.
 */
#include "fuzz/word_mutator.h"

#include <algorithm>
#include <array>
#include <random>
#include <string_view>

namespace varnel {
namespace {

constexpr std::array kOddNumbers{"",           "-1",          "-2",    "99",       "255",        "1000",
                                 "-1000",      "32768",       "65536", "50000000", "-50000000",  "1073741824",
                                 "2147483647", "0.5",         "1e-9",  "1e300",    "2147483646", "-2147483647",
                                 "Infinity",   "-2147483648", "NaN",   "-1e300",   "-Infinity"};
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kPunctuation = "(),;<>='\"[]\n\f";
constexpr int kMostChanges = 12;

struct Span {
  std::size_t start = 0;
  std::size_t length = 0;
};

class Changes {
 public:
  Changes(std::string& text, const std::vector<std::string>& sources, unsigned seed)
      : text_(text), sources_(sources), random_(seed) {}

  std::size_t below(std::size_t bound) { return bound == 0 ? 0 : random_() % bound; }

  void makeOne() {
    // A copy, so the piece is taken from text that the replacement does not touch.
    const std::string source = below(2) ? text_ : sources_[below(sources_.size())];
    // Of ten draws, one swaps a word, one deletes a statement, two insert a statement, two write a
    // number from 0 to 23 and four an odd number.
    switch (below(10)) {
      case 0: return replace(word(text_), copy(source, word(source)));
      case 1: return replace(statement(text_), "");
      case 2:
      case 3: return replace({statement(text_).start, 0}, copy(source, statement(source)));
      case 4:
      case 5: return replace(number(), std::to_string(below(24)));
      default: return replace(number(), kOddNumbers[below(kOddNumbers.size())]);
    }
  }

 private:
  static std::string copy(const std::string& text, Span span) { return text.substr(span.start, span.length); }
  void replace(Span span, const std::string& with) { text_.replace(span.start, span.length, with); }

  /// One that stands alone, since the numbers in names have to match one another.
  Span number() {
    std::vector<Span> all;
    // The search starts at 1 because the character before the number is looked at. In "f(12,b3)"
    // the 12 qualifies, and the 3 does not, as it follows a letter.
    for (std::size_t at = 1; (at = text_.find_first_of(kDigits, at)) != std::string::npos;) {
      const std::size_t end = std::min(text_.find_first_not_of(kDigits, at), text_.size());
      if (kPunctuation.find(text_[at - 1]) != std::string_view::npos) all.push_back({at, end - at});
      at = end;
    }
    // Without a number, the empty span makes the replacement an insertion at the start.
    return all.empty() ? Span{} : all[below(all.size())];
  }

  Span word(const std::string& text) { return between(text, kPunctuation); }

  /// With its end. In XML, an element without children.
  Span statement(const std::string& text) {
    if (text.find("</") == std::string::npos || text.find(");") != std::string::npos) {
      const Span span = between(text, ";\n");
      // The extra one takes in the end mark. On a last statement without one it reaches past the
      // text, which substr() and replace() cut short.
      return {span.start, span.length + 1};
    }
    // In "<a><b>1</b></a>", a draw up to 7 finds "</b>", and the span runs from "<b>" through its
    // closing bracket.
    const std::size_t close = text.find("</", below(text.size()));
    if (close == std::string::npos || close == 0) return {};
    const std::size_t open = std::min(text.rfind('<', close - 1), close);
    return {open, std::min(text.find('>', close), text.size()) + 1 - open};
  }

  Span between(const std::string& text, std::string_view ends) {
    // With no end mark before the drawn position, npos + 1 wraps to 0, the start of the text. In
    // "f(12,b);" a draw of 3 gives "12".
    const std::size_t start = text.find_last_of(ends, below(text.size())) + 1;
    return {start, std::min(text.find_first_of(ends, start), text.size()) - start};
  }

  std::string& text_;
  const std::vector<std::string>& sources_;
  std::mt19937 random_;
};

}  // namespace

std::optional<std::string> WordMutator::mutate(std::string input, unsigned seed) const {
  Changes changes(input, sources_, seed);
  const bool binary = input.find('\0') != std::string::npos;
  // Input with a zero byte is declined three times in four, and other input once in four.
  if (changes.below(4) < (binary ? 3U : 1U)) return std::nullopt;
  for (std::size_t left = 1 + changes.below(kMostChanges); left > 0; --left) changes.makeOne();
  return input;
}

}  // namespace varnel
