#include "engine/widgets/typing_units.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "platform/display/utf8.h"

namespace varnel {
namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::string_view kRunEnd = "</span>";
constexpr std::array<std::string_view, 6> kNamedEntities{"&lt;", "&gt;", "&amp;", "&quot;", "&apos;", "&nbsp;"};
constexpr std::size_t kMaxEntityLength = 10;

// A run's tag is repeated for each of its characters, so its length must be bounded.
constexpr std::size_t kMaxTagLength = 256;

/// The bytes of the entity that the text begins with, or 0.
std::size_t entityLength(std::string_view text) {
  if (!text.starts_with('&')) return 0;
  const std::size_t end = text.substr(0, kMaxEntityLength).find(';');
  if (end == kNone) return 0;
  const std::string_view entity = text.substr(0, end + 1);
  const bool numbered = entity.starts_with("&#") && entity.find_first_not_of("0123456789abcdefABCDEFxX", 2) == end;
  return numbered || std::ranges::find(kNamedEntities, entity) != kNamedEntities.end() ? entity.size() : 0;
}

/// Takes one character off the front of the text, and gives its markup.
std::string_view takeCharacter(std::string_view& text) {
  const std::string_view character = text.substr(0, std::max(entityLength(text), firstCharacterLength(text)));
  text.remove_prefix(character.size());
  return character == "<" ? "&lt;" : character;
}

/// The tag that the text begins with, or an empty text.
std::string_view openingTag(std::string_view text) {
  const std::size_t end = text.starts_with('<') ? text.substr(0, kMaxTagLength).find('>') : kNone;
  return text.substr(0, end == kNone ? 0 : end + 1);
}

}  // namespace

std::vector<std::string> typingUnits(std::string_view text) {
  std::vector<std::string> units;
  bool runsLeft = true;
  while (!text.empty()) {
    const std::string_view tag = runsLeft ? openingTag(text) : std::string_view{};
    if (tag.empty()) {
      units.emplace_back(takeCharacter(text));
    } else if (const std::size_t end = text.find(kRunEnd, tag.size()); end == kNone) {
      runsLeft = false;
    } else {
      std::string_view run = text.substr(tag.size(), end - tag.size());
      while (!run.empty()) units.push_back(fmt::format("{}{}{}", tag, takeCharacter(run), kRunEnd));
      text.remove_prefix(end + kRunEnd.size());
    }
  }
  return units;
}

}  // namespace varnel
