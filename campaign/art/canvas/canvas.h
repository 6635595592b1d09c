#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include <cairo.h>

#include "art/canvas/colour.h"
#include "art/canvas/path.h"

namespace varnel::art {

/// How a solid thing is painted.
struct Finish {
  double outline = 1;  ///< Width of the ink line; 0 for none.
  double shade = 2;    ///< Depth of the shadow along the lower right edge.
  double light = 1;    ///< Depth of the highlight along the upper left edge.
};

struct GradientStop {
  double at;
  Colour colour;
};

/// A picture being painted, transparent at first. A Cairo failure surfaces when it is saved.
class Canvas {
 public:
  /// Undoes, when it goes, the moves and clips made since it was taken.
  class [[nodiscard]] Scope {
   public:
    explicit Scope(cairo_t* context) : context_(context) { cairo_save(context_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { cairo_restore(context_); }

   private:
    cairo_t* context_;
  };

  Canvas(int width, int height);

  int width() const { return cairo_image_surface_get_width(surface()); }
  int height() const { return cairo_image_surface_get_height(surface()); }
  cairo_t* context() const { return context_.get(); }
  cairo_surface_t* surface() const { return cairo_get_target(context()); }

  Scope scope() { return Scope(context()); }
  void translate(Point by);
  void rotate(double degrees);
  void scale(double x, double y);
  void clip(const Path& path);

  /// Covers everything inside the clip.
  void wash(Colour colour);
  void fill(const Path& path, Colour colour);
  void fillLinear(const Path& path, Point from, Point to, const std::vector<GradientStop>& stops);
  void fillRadial(const Path& path, Point centre, double radius, const std::vector<GradientStop>& stops);
  /// A round patch that fades to nothing at its rim.
  void glow(Point centre, double radius, Colour colour);
  void stroke(const Path& path, Colour colour, double width = 1);
  /// The house manner: three tones and an ink outline. The light stays at the upper left however the canvas is turned.
  void solid(const Path& path, Colour colour, Finish finish = {});

  void draw(const Canvas& picture, Point at = {}, double alpha = 1);
  /// Paints the picture's silhouette in one colour.
  void stencil(const Canvas& picture, Point at, Colour colour);

  /// Writes a PNG file, making its folder if need be. Throws if that fails.
  void save(const std::filesystem::path& file) const;

 private:
  void trace(const Path& path);
  void use(Colour colour);
  void fillPattern(const Path& path, cairo_pattern_t* created, const std::vector<GradientStop>& stops);
  /// Paints the part of the clip that the path no longer covers once it is shifted.
  void fillRim(const Path& path, Point shift, Colour colour);

  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

/// Frames of one size, stacked from top to bottom. There must be at least one.
Canvas stack(const std::vector<Canvas>& frames);

/// The picture at 1/`factor` of its size: what is painted large and then reduced has cleaner edges.
Canvas reduced(const Canvas& picture, int factor);

/// The picture with a line of the given width round its silhouette.
Canvas outlined(const Canvas& picture, double width, Colour colour = kInk);

}  // namespace varnel::art
