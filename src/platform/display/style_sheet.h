#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/display/geometry.h"

namespace varnel {

/// What a rule leaves unset is inherited. All text is set in the one sans-serif font.
struct StyleRule {
  std::optional<int> size;
  std::optional<Rgb> colour;
  std::optional<bool> bold;

  bool operator==(const StyleRule&) const = default;
};

/// Rules by selector: a tag ("p") or a class (".red").
using StyleSheet = std::map<std::string, StyleRule, std::less<>>;

}  // namespace varnel
