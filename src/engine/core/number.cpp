/*
 * Converts between text and numbers by the rules that scripts rely on, where bad text gives a
 * value and never an error. toNumber trims, settles the sign or the "0x", and leaves the digits to
 * the library, after checks that narrow what the library would accept.
 */
#include "engine/core/number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

#include "engine/core/v_string.h"

namespace varnel {
namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kIntegerRange = 4294967296.0;

// Beyond these sizes a number is written with an exponent.
constexpr double kSmallestPlain = 1e-6;
constexpr double kLargestPlain = 1e21;

bool isDigit(char character) { return character >= '0' && character <= '9'; }

double readHexadecimal(std::string_view digits) {
  // The library's hexadecimal format would also take a fraction and an exponent, so only digits
  // are let through.
  if (digits.empty() || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
    return kNotANumber;
  }
  double value = kInfinity;  // Stays when the number is too large.
  std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::hex);
  return value;
}

/// What a well-formed decimal number comes to when it is too large or too small for a double.
double beyondRange(std::string_view number) {
  const std::size_t mark = std::min(number.find_first_of("eE"), number.size());
  const std::size_t point = std::min(number.find('.'), mark);
  // Estimates the power of ten from the first digit that is not 0. "1e400" gives 1 + 400, so
  // infinity; "0.001e-400" gives -3 - 400, so 0.
  const double scale = static_cast<double>(point) - static_cast<double>(number.find_first_of("123456789"));
  const double exponent = mark < number.size() ? toNumber(number.substr(mark + 1)) : 0;
  return scale + exponent > 0 ? kInfinity : 0;
}

double readUnsignedDecimal(std::string_view number) {
  // The library would also take a second sign, "inf" and "nan".
  if (number.empty() || !(isDigit(number.front()) || number.front() == '.')) return kNotANumber;
  const char* const end = number.data() + number.size();
  double value = 0;
  const auto [stop, error] = std::from_chars(number.data(), end, value);
  // Anything left over spoils the whole text: "12px" is not a number, nor is a lone point.
  if (stop != end) return kNotANumber;
  return error == std::errc::result_out_of_range ? beyondRange(number) : value;
}

}  // namespace

double toNumber(std::string_view text) {
  text = VString::trim(text);
  if (text.empty()) return 0;
  if (text.starts_with("0x") || text.starts_with("0X")) return readHexadecimal(text.substr(2));
  // A sign rules out hexadecimal: "-0x10" stops at the x and is not a number.
  if (text.front() == '-') return -readUnsignedDecimal(text.substr(1));
  return readUnsignedDecimal(text.substr(text.front() == '+' ? 1 : 0));
}

int toInteger(double value) {
  if (!std::isfinite(value)) return 0;
  // Brings the value into the range of the 64-bit cast, which would otherwise be undefined. The
  // last cast then wraps: 4294967301 becomes 5, and 3000000000 becomes -1294967296.
  if (std::abs(value) >= kIntegerRange) value = std::fmod(value, kIntegerRange);
  return static_cast<int>(static_cast<std::int64_t>(value));
}

std::string numberText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Also takes in negative zero, which would be written as "-0".
  if (value == 0) return "0";
  const bool plain = std::abs(value) >= kSmallestPlain && std::abs(value) < kLargestPlain;
  // Both formats stay below this size: the shortest digits number at most 17, and the plain range
  // limits the zeros around them.
  char text[32];
  const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
  return {text, std::to_chars(text, std::end(text), value, format).ptr};
}

}  // namespace varnel
