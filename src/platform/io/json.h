/*
 * Holds a parsed JSON document as a tree of plain values.
 */
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace varnel {

struct JsonValue {
  using Array = std::vector<JsonValue>;
  using Object = std::vector<std::pair<std::string, JsonValue>>;

  // Null comes first, so a default value is null. An object keeps its pairs in order and may
  // repeat a key.
  std::variant<std::nullptr_t, bool, double, std::string, Array, Object> value;

  /// Throws `DataError`.
  static JsonValue parse(std::string_view text);
};

}  // namespace varnel
