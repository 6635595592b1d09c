/*
 * Trims, splits and joins UTF-8 text by bytes. Replacement is built from split and join, and
 * trimming and the white space test share the same helpers, so they agree on what a space is.
 */
#include "engine/core/v_string.h"

#include <algorithm>

#include "engine/core/number.h"

namespace varnel {
namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";
constexpr std::string_view kWordCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";

bool isAsciiWhitespace(char byte) {
  return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n' || byte == '\f';
}

/// The bytes of the white space character at the front of the text, or 0.
std::size_t spaceAtFront(std::string_view text) {
  if (!text.empty() && isAsciiWhitespace(text.front())) return 1;
  // The ideographic space takes several bytes, and the caller must remove them together or leave a
  // broken character.
  return text.starts_with(kIdeographicSpace) ? kIdeographicSpace.size() : 0;
}

std::size_t spaceAtBack(std::string_view text) {
  if (!text.empty() && isAsciiWhitespace(text.back())) return 1;
  return text.ends_with(kIdeographicSpace) ? kIdeographicSpace.size() : 0;
}

}  // namespace

std::string_view VString::trim(std::string_view text) {
  while (const std::size_t space = spaceAtFront(text)) text.remove_prefix(space);
  while (const std::size_t space = spaceAtBack(text)) text.remove_suffix(space);
  return text;
}

bool VString::isWhitespace(std::string_view character) {
  // True for exactly one white space character; an empty text or two spaces fail.
  return !character.empty() && spaceAtFront(character) == character.size();
}

std::string VString::getRandWord(int length, const std::function<double()>& random) {
  constexpr int kChoices = static_cast<int>(kWordCharacters.size());
  std::string word;
  // A random value of 0.5 gives 31 of 63, the letter f. The clamp keeps a value of 1 from reading
  // past the last character. A length of 0 or less gives an empty word.
  for (int i = 0; i < length; ++i) word += kWordCharacters[std::clamp(toInteger(random() * kChoices), 0, kChoices - 1)];
  return word;
}

std::vector<std::string> VString::split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at the front forever, so it skips the loop and the text
  // stays whole.
  while (!separator.empty()) {
    const std::size_t end = text.find(separator);
    if (end == std::string_view::npos) break;
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  // The rest is added even when empty, so there is at least one piece: "a," gives "a" and "".
  pieces.emplace_back(text);
  return pieces;
}

std::string VString::join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

std::string VString::replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // Inserted text is not searched again, so `to` may contain `from`.
  return join(split(text, from), to);
}

// Turns a backslash followed by n, two characters, into one real line break.
std::string VString::withLineBreaks(std::string_view text) { return replaceAll(text, "\\n", "\n"); }

}  // namespace varnel
