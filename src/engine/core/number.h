#pragma once

#include <string>
#include <string_view>

namespace varnel {

/// A decimal number with optional sign, fraction and exponent, or a hexadecimal one after "0x", with white space around
/// it ignored. An empty text is 0; any other text is not a number.
double toNumber(std::string_view text);

/// Cuts toward zero and wraps to 32 bits. What is infinite or not a number becomes 0.
int toInteger(double value);

inline int toInteger(std::string_view text) { return toInteger(toNumber(text)); }

/// The shortest decimal text that reads back as the number: "52.5", "55".
std::string numberText(double value);

}  // namespace varnel
