/*
 * Parses JSON with nlohmann and copies the result into `JsonValue`s, with limits on size and
 * depth.
 */
#include "platform/io/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/io/data_error.h"

namespace varnel {
namespace {

// The outermost value is at depth 1 and plain values count too: a number within 99 arrays passes,
// within 100 it does not.
constexpr int kDeepest = 100;
/// Parsed, a text takes many times its size, and no game needs a large one.
constexpr std::size_t kLargestText = 4UL << 20;

// A null matches no case and leaves `value` as it was made. Every number becomes a double, so
// integers beyond 2^53 may be rounded.
JsonValue toValue(const nlohmann::json& json, int depth) {
  if (depth > kDeepest) throw DataError("its values are nested absurdly deep");
  JsonValue result;
  if (json.is_boolean()) result.value = json.get<bool>();
  if (json.is_number()) result.value = json.get<double>();
  if (json.is_string()) result.value = json.get<std::string>();
  if (json.is_array()) {
    auto& array = result.value.emplace<JsonValue::Array>();
    for (const nlohmann::json& item : json) array.push_back(toValue(item, depth + 1));
  }
  if (json.is_object()) {
    auto& object = result.value.emplace<JsonValue::Object>();
    for (const auto& member : json.items()) object.emplace_back(member.key(), toValue(member.value(), depth + 1));
  }
  return result;
}

}  // namespace

JsonValue JsonValue::parse(std::string_view text) {
  if (text.size() > kLargestText) throw DataError(fmt::format("it is larger than {} MiB", kLargestText >> 20));
  // With `false`, bad text gives a discarded value instead of the library's own exception.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) throw DataError("it is not JSON");
  return toValue(json, 1);
}

}  // namespace varnel
