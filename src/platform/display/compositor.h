#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/display/bitmap_data.h"
#include "platform/display/stage.h"

namespace varnel {

/// Draws the stage, stretched to a screen of any size and at that screen's own resolution.
class Compositor {
 public:
  Compositor(int width, int height) { resize(width, height); }

  void resize(int width, int height);
  /// Draws the stage unless it would look as it did last time. Returns whether it drew.
  bool draw(const Stage& stage);

  int width() const { return screen_->width(); }
  int height() const { return screen_->height(); }
  /// The rows from the top, without padding, a pixel being 0xFFRRGGBB.
  std::span<const std::uint32_t> pixels() const { return screen_->pixels(); }
  /// The bytes of a PNG file of the screen.
  std::string png() const;

 private:
  BitmapPtr screen_;
  std::optional<Fingerprint> drawn_;
};

}  // namespace varnel
