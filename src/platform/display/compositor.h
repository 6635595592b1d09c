#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/display/stage.h"

namespace varnel {

/// Draws the stage, stretched to a screen of any size and at that screen's own resolution.
class Compositor {
 public:
  Compositor(int width, int height);

  void resize(int width, int height);
  /// Draws the stage unless it would look as it did last time. Returns whether it drew.
  bool draw(const Stage& stage);

  int width() const;
  int height() const;
  /// The rows from the top, without padding, a pixel being 0x00RRGGBB under an undefined top byte.
  std::span<const std::uint32_t> pixels() const;
  /// The bytes of a PNG file of the screen.
  std::string png() const;
};

}  // namespace varnel
