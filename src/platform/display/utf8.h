#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace varnel {

/// The number of bytes of the character that `text` begins with: 1 for a byte that begins none, 0 for an empty text.
std::size_t firstCharacterLength(std::string_view text);

/// The text with U+FFFD for each byte that belongs to no character, and for each NUL.
std::string validUtf8(std::string_view text);

/// The text, or when it is longer than `most` bytes, as much of it as fits, cut at the end of a character, with
/// "..." after it.
std::string shortened(std::string_view text, std::size_t most);

}  // namespace varnel
