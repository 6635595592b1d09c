/*
 * Turns HTML-like markup into plain UTF-8 text and a list of runs that say how each stretch of it
 * looks. The reader eats the string from the front: at each step it tries a tag, then an entity,
 * and otherwise takes one character as it is. Tags work on a stack of open formats, whose top
 * applies to whatever is appended next; each new entry starts as a copy of the one below, so looks
 * are inherited. Text reaches the result through append() alone, which keeps the runs and the
 * measured length in step with it.
 */
#include "platform/display/markup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <utility>

#include <glib.h>

#include "platform/display/utf8.h"

namespace varnel {
namespace {

/// In pixels, taking every character for a square. More would stall the game and overflow Pango's measures.
constexpr int kLongestText = 600'000;
constexpr int kLargestSize = 400;
constexpr std::string_view kBlanks = " \t\r\n";

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), g_ascii_tolower);
  return lower;
}

// Reads the digits at the front and ignores the rest, so "12px" gives 12. A number too large for
// 32 bits becomes UINT32_MAX, which callers then cap, mask or reject; no digit at all gives
// nothing.
std::optional<std::uint32_t> leadingNumber(std::string_view text, int base) {
  std::uint32_t value = 0;
  const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value, base).ec;
  if (error == std::errc::result_out_of_range) return UINT32_MAX;
  return error == std::errc() ? std::optional(value) : std::nullopt;
}

void skipBlanks(std::string_view& text) { text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size())); }

/// Takes the text up to the first of `stops`.
std::string_view takeUntil(std::string_view& text, std::string_view stops) {
  const std::string_view taken = text.substr(0, text.find_first_of(stops));
  text.remove_prefix(taken.size());
  return taken;
}

/// The value of an attribute in what follows a tag's name, quoted or not.
std::string_view attribute(std::string_view attributes, std::string_view wanted) {
  // Each pass takes a name, an equals sign or both, so the loop ends on any input. A name without
  // a value is passed over.
  while (skipBlanks(attributes), !attributes.empty()) {
    const std::string name = lowerCase(takeUntil(attributes, " \t\r\n="));
    skipBlanks(attributes);
    if (!attributes.starts_with('=')) continue;
    attributes.remove_prefix(1);
    skipBlanks(attributes);

    const bool quoted = attributes.starts_with('\'') || attributes.starts_with('"');
    const std::string_view stops = quoted ? attributes.substr(0, 1) : kBlanks;
    attributes.remove_prefix(quoted);
    std::string_view value = takeUntil(attributes, stops);
    // Steps over the closing quote or blank, if the text did not end first.
    attributes.remove_prefix(!attributes.empty());
    skipBlanks(value);
    if (name == wanted) return value;
  }
  return {};
}

void applyFont(std::string_view attributes, TextFormat& format) {
  std::string_view size = attribute(attributes, "size");
  const int sign = size.starts_with('+') - size.starts_with('-');
  size.remove_prefix(sign != 0);
  if (const auto number = leadingNumber(size, 10)) {
    const int amount = static_cast<int>(std::min<std::uint32_t>(*number, kLargestSize));
    // With a size of 12, "+2" gives 14 and "-20" gives -8, which open() raises to 1. The cap above
    // keeps the sum far from overflow.
    format.size = sign == 0 ? amount : format.size + sign * amount;
  }
  const std::string_view colour = attribute(attributes, "color");
  if (colour.starts_with('#')) format.colour = leadingNumber(colour.substr(1), 16).value_or(format.colour) & 0xFFFFFF;
}

/// The character that "&name;" stands for.
std::optional<std::string> entity(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kNamed{
      {{"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\u00A0"}}};
  for (const auto& [known, character] : kNamed) {
    if (name == known) return std::string(character);
  }
  if (!name.starts_with('#')) return std::nullopt;
  const auto code = name.starts_with("#x") ? leadingNumber(name.substr(2), 16) : leadingNumber(name.substr(1), 10);
  // Zero passes g_unichar_validate, so it is refused by itself. Surrogates and the UINT32_MAX of
  // an overlong number fail the check, and the entity then stays in the text as written.
  if (!code || *code == 0 || !g_unichar_validate(*code)) return std::nullopt;
  std::array<char, 6> bytes{};
  return std::string(bytes.data(), g_unichar_to_utf8(*code, bytes.data()));
}

class MarkupReader {
 public:
  explicit MarkupReader(const StyleSheet& sheet) : sheet_(sheet) {}

  StyledText read(std::string_view html) {
    while (!html.empty() && length_ < kLongestText) {
      if (takeTag(html) || takeEntity(html)) continue;
      const std::size_t length = html.starts_with("\r\n") ? 2 : firstCharacterLength(html);
      append(html[0] == '\r' ? "\n" : html.substr(0, length));
      html.remove_prefix(length);
    }
    // formatAt() falls back on the last run, so even an empty text needs one.
    if (result_.runs.empty()) result_.runs.emplace_back();
    return std::move(result_);
  }

 private:
  struct OpenTag {
    std::string name;
    TextFormat format;
  };

  bool takeTag(std::string_view& html) {
    if (html.size() < 2 || html[0] != '<' || (html[1] != '/' && !g_ascii_isalpha(html[1]))) return false;
    // A second "<" before the ">" makes the first one plain text: "<b <i>" gives "<b " and then
    // the tag i.
    const std::size_t end = html.find_first_of("<>", 1);
    if (end == std::string_view::npos || html[end] == '<') return false;

    const bool closing = html[1] == '/';
    std::string_view tag = html.substr(1 + closing, end - 1 - closing);
    html.remove_prefix(end + 1);
    const std::string name = lowerCase(takeUntil(tag, " \t\r\n/"));
    if (closing) {
      close(name);
    } else {
      open(name, tag);
    }
    return true;
  }

  bool takeEntity(std::string_view& html) {
    constexpr std::size_t kLongestEntity = 10;
    // The ten bytes include "&" and ";", so a name has at most eight, just enough for "#x10FFFF".
    const std::size_t end = html[0] == '&' ? html.substr(0, kLongestEntity).find(';') : std::string_view::npos;
    const auto character = end == std::string_view::npos ? std::nullopt : entity(html.substr(1, end - 1));
    if (!character) return false;
    append(*character);
    html.remove_prefix(end + 1);
    return true;
  }

  void open(const std::string& name, std::string_view attributes) {
    if (name == "br") return append("\n");
    constexpr std::size_t kDeepest = 100;
    if (open_.size() == kDeepest) return;
    if (name == "p" && !result_.text.empty() && !result_.text.ends_with('\n')) paragraphEnded_ = true;

    // Later steps win: the class rule overrides the tag's rule, and b, i and u can only switch a
    // style on.
    TextFormat format = open_.back().format;
    applyRule(name, format);
    applyRule("." + std::string(attribute(attributes, "class")), format);
    format.bold |= name == "b";
    format.italic |= name == "i";
    format.underline |= name == "u";
    if (name == "a") format.link = attribute(attributes, "href");
    if (name == "font") applyFont(attributes, format);
    format.size = std::clamp(format.size, 1, kLargestSize);
    open_.push_back({name, std::move(format)});
  }

  /// Tags that were left open inside it end with it.
  void close(const std::string& name) {
    // Entry 0 holds the format outside all tags and must stay, since open() and append() read the
    // top. A closing tag without a partner changes nothing.
    for (std::size_t depth = open_.size() - 1; depth > 0; --depth) {
      if (open_[depth].name != name) continue;
      open_.resize(depth);
      paragraphEnded_ |= name == "p";
      return;
    }
  }

  void applyRule(const std::string& selector, TextFormat& format) const {
    const auto found = sheet_.find(selector);
    if (found == sheet_.end()) return;
    format.size = found->second.size.value_or(format.size);
    format.colour = found->second.colour.value_or(format.colour);
    format.bold = found->second.bold.value_or(format.bold);
  }

  void append(std::string_view characters) {
    // Several paragraph ends in a row make one line break, and it takes the format of the text
    // after it.
    if (std::exchange(paragraphEnded_, false)) result_.text += '\n';
    result_.text += characters;
    const TextFormat& format = open_.back().format;
    if (result_.runs.empty() || result_.runs.back().format != format) result_.runs.push_back({0, format});
    result_.runs.back().end = result_.text.size();
    length_ += format.size;
  }

  const StyleSheet& sheet_;
  std::vector<OpenTag> open_{1};
  /// The line break after a paragraph is written only once more text follows.
  bool paragraphEnded_ = false;
  int length_ = 0;
  StyledText result_;
};

}  // namespace

const TextFormat& StyledText::formatAt(std::size_t byte) const {
  // With runs ending at 5 and 9, byte 4 lies in the first and byte 5 in the second.
  const auto run = std::ranges::upper_bound(runs, byte, {}, &Run::end);
  return (run == runs.end() ? runs.back() : *run).format;
}

StyledText parseMarkup(std::string_view html, const StyleSheet& sheet) {
  return MarkupReader(sheet).read(validUtf8(html));
}

}  // namespace varnel
