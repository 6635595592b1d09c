#pragma once

#include <optional>
#include <string_view>

#include "platform/display/display_object.h"

namespace varnel {

/// Looks for display objects. Each replaces the object's whole filter list.
struct VFilter {
  static const Filter INIT;
  static const Filter SUN;
  static const Filter SHADOW;
  static const Filter GRAY;
  static const Filter RELIEF;

  /// The preset that a script calls by this word.
  static std::optional<Filter> preset(std::string_view word);

  static void setFilter(DisplayObject& object, const Filter& preset);
  /// Multiplies red, green and blue.
  static void setBrightness(DisplayObject& object, double factor);
};

}  // namespace varnel
