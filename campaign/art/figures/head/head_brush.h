#pragma once

#include <optional>

#include "art/canvas/canvas.h"

namespace varnel::art {

/// Paints on a head, for figures and portraits alike. Shapes are given as if seen squarely, in head units: the face is
/// 50 across, with the crown at y = -33, the eyes at 2 and the chin near 33. The brush wraps them round the skull.
struct HeadBrush {
  Canvas& canvas;
  double turn;                   ///< How far the middle of the face lies to the right.
  double ink;                    ///< Width of an outline.
  bool fine;                     ///< Whether the head is large enough for strands, rivets and stitches.
  bool fromBehind = false;       ///< Whether it is the back of the head that is seen.
  std::optional<Colour> shadow;  ///< If set, things leave only their shape, in this colour.

  Path wrapped(const Path& path) const;
  void solid(const Path& path, Colour colour) const;
  /// A solid and its mirror image.
  void pair(const Path& path, Colour colour) const;
  /// A solid with strands that spread from `root`.
  void hair(const Path& path, Colour colour, Point root) const;
  void fill(const Path& path, Colour colour) const;
  void stroke(const Path& path, Colour colour, double width) const;
  /// A stroke that is left out of small heads.
  void detail(const Path& path, Colour colour, double width) const;
};

/// The path together with its mirror image.
Path bothSides(const Path& path);

/// An ellipse with a ragged edge, for fur.
Path tufted(Point centre, double radiusX, double radiusY, int tufts);

}  // namespace varnel::art
