#pragma once

#include <array>
#include <variant>

#include "platform/display/geometry.h"

namespace varnel {

/// Four rows (red, green, blue, alpha) of four factors and an offset.
struct ColourMatrixFilter {
  std::array<double, 20> matrix{};

  bool operator==(const ColourMatrixFilter&) const = default;
};

/// An outer glow of one blur pass.
struct GlowFilter {
  Rgb colour = 0xFF0000;
  double alpha = 1;
  double blur = 6;
  double strength = 2;

  bool operator==(const GlowFilter&) const = default;
};

struct DropShadowFilter {
  double distance = 4;
  double angle = 45;  ///< Degrees, clockwise from the right.
  Rgb colour = 0x000000;
  double alpha = 1;
  double blur = 4;
  double strength = 1;

  bool operator==(const DropShadowFilter&) const = default;
};

/// A 3 x 3 kernel over the colours. Alpha is kept; pixels beyond the object's bounds take the value of their edge,
/// and transparent ones within them count as black.
struct ConvolutionFilter {
  std::array<double, 9> kernel{};

  bool operator==(const ConvolutionFilter&) const = default;
};

using Filter = std::variant<ColourMatrixFilter, GlowFilter, DropShadowFilter, ConvolutionFilter>;

}  // namespace varnel
