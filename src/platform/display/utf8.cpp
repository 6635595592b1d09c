/*
 * Steps through text character by character, counting a malformed byte as one, so that the loops
 * here always advance.
 */
#include "platform/display/utf8.h"

#include <glib.h>

namespace varnel {

std::size_t firstCharacterLength(std::string_view text) {
  if (text.empty()) return 0;
  const gunichar character = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
  return g_unichar_validate(character) ? g_unichar_to_utf8(character, nullptr) : 1;
}

std::string validUtf8(std::string_view text) {
  std::string valid;
  while (!text.empty()) {
    const std::size_t length = firstCharacterLength(text);
    // As a signed char, NUL is 0 and a byte from 0x80 up is negative; a real character of one byte
    // is above 0.
    const bool stray = length == 1 && static_cast<signed char>(text[0]) <= 0;
    valid += stray ? "\uFFFD" : text.substr(0, length);
    text.remove_prefix(length);
  }
  return valid;
}

std::string shortened(std::string_view text, std::size_t most) {
  if (text.size() <= most) return std::string(text);
  std::size_t end = 0;
  // The text is longer than the limit, so the rest is never empty here and each step moves on.
  for (std::size_t next = 0; next <= most; next += firstCharacterLength(text.substr(next))) end = next;
  return std::string(text.substr(0, end)) + "...";
}

}  // namespace varnel
