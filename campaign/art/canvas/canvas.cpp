/*
 * Paints on a Cairo image surface through a single context, which holds what the methods share:
 * current path, source, transformation and clip. A painting method traces its path, sets a source,
 * then fills or strokes, which also empties the current path for the next call. Cairo remembers
 * the first error in the context and ignores later drawing, so save is where a failure is noticed.
 * The functions at the end make new canvases out of finished ones.
 */
#include "art/canvas/canvas.h"

#include <stdexcept>

namespace varnel::art {
namespace {

/// The way the light travels, on the screen.
constexpr Point kLightDirection{0.8, 0.6};

cairo_t* createContext(int width, int height) {
  // The context takes its own reference to the surface, so this one can be released on return.
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  return cairo_create(surface.get());
}

}  // namespace

Canvas::Canvas(int width, int height) : context_(createContext(width, height), cairo_destroy) {
  cairo_set_line_cap(context(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(context(), CAIRO_LINE_JOIN_ROUND);
}

void Canvas::translate(Point by) { cairo_translate(context(), by.x, by.y); }

void Canvas::rotate(double degrees) { cairo_rotate(context(), radians(degrees)); }

void Canvas::scale(double x, double y) { cairo_scale(context(), x, y); }

// A clip can only shrink the one in force. To get the wider one back, take a scope first and let
// it end.
void Canvas::clip(const Path& path) {
  trace(path);
  cairo_clip(context());
}

void Canvas::wash(Colour colour) {
  use(colour);
  cairo_paint(context());
}

void Canvas::fill(const Path& path, Colour colour) {
  trace(path);
  use(colour);
  cairo_fill(context());
}

void Canvas::fillLinear(const Path& path, Point from, Point to, const std::vector<GradientStop>& stops) {
  fillPattern(path, cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops);
}

void Canvas::fillRadial(const Path& path, Point centre, double radius, const std::vector<GradientStop>& stops) {
  fillPattern(path, cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops);
}

void Canvas::glow(Point centre, double radius, Colour colour) {
  fillRadial(circle(centre, radius), centre, radius, {{0, colour}, {1, withAlpha(colour, 0)}});
}

void Canvas::stroke(const Path& path, Colour colour, double width) {
  trace(path);
  use(colour);
  cairo_set_line_width(context(), width);
  cairo_stroke(context());
}

void Canvas::solid(const Path& path, Colour colour, Finish finish) {
  fill(path, colour);
  Point light = kLightDirection;
  // Turns the direction on the screen into the canvas's present coordinates. On a canvas rotated
  // by 90 degrees, 0.8,0.6 becomes 0.6,-0.8.
  cairo_device_to_user_distance(context(), &light.x, &light.y);
  // Scaling changes the length as well, so it is set back to 1 and the depths below stay in the
  // canvas's own units.
  light = polar(1, angleOf(light));
  {
    // The clip must end with this block, or it would cut away the outer half of the outline.
    const auto inside = scope();
    clip(path);
    // The outline is centred on the edge and later hides half its width inside, so that half is
    // added. By default the highlight reaches 1.5 units in, of which 1 stays visible, and the
    // shadow 2.5, of which 2 does.
    if (finish.light > 0) fillRim(path, light * (finish.light + finish.outline / 2), lighter(colour));
    if (finish.shade > 0) fillRim(path, light * -(finish.shade + finish.outline / 2), darker(colour));
  }
  if (finish.outline > 0) stroke(path, kInk, finish.outline);
}

void Canvas::draw(const Canvas& picture, Point at, double alpha) {
  cairo_set_source_surface(context(), picture.surface(), at.x, at.y);
  cairo_paint_with_alpha(context(), alpha);
}

void Canvas::stencil(const Canvas& picture, Point at, Colour colour) {
  use(colour);
  // Only the picture's alpha is used, so its own colours do not matter.
  cairo_mask_surface(context(), picture.surface(), at.x, at.y);
}

void Canvas::save(const std::filesystem::path& file) const {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  cairo_status_t status = cairo_status(context());
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(surface(), file.c_str());
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(file.string() + ": " + cairo_status_to_string(status));
}

// Adds to the current path without clearing it, and so relies on the previous fill, stroke or clip
// having emptied it.
void Canvas::trace(const Path& path) {
  for (const auto& [verb, to, first, second] : path.steps()) {
    switch (verb) {
      case Path::Verb::Move: cairo_move_to(context(), to.x, to.y); break;
      case Path::Verb::Line: cairo_line_to(context(), to.x, to.y); break;
      case Path::Verb::Curve: cairo_curve_to(context(), first.x, first.y, second.x, second.y, to.x, to.y); break;
      case Path::Verb::Close: cairo_close_path(context()); break;
    }
  }
}

void Canvas::use(Colour colour) {
  cairo_set_source_rgba(context(), colour.red, colour.green, colour.blue, colour.alpha);
}

void Canvas::fillPattern(const Path& path, cairo_pattern_t* created, const std::vector<GradientStop>& stops) {
  // Takes over the pattern that the caller created. The context holds a reference of its own once
  // it is the source.
  const std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)> pattern(created, cairo_pattern_destroy);
  for (const auto& [at, colour] : stops) {
    cairo_pattern_add_color_stop_rgba(pattern.get(), at, colour.red, colour.green, colour.blue, colour.alpha);
  }
  trace(path);
  cairo_set_source(context(), pattern.get());
  cairo_fill(context());
}

void Canvas::fillRim(const Path& path, Point shift, Colour colour) {
  const auto kept = scope();
  // Where the shifted path and the original overlap, the even-odd rule paints nothing, which
  // leaves the parts that one of them covers alone. The caller's clip to the path then drops what
  // lies outside it. The scope restores the fill rule.
  cairo_set_fill_rule(context(), CAIRO_FILL_RULE_EVEN_ODD);
  fill(path.moved(shift).add(path), colour);
}

Canvas stack(const std::vector<Canvas>& frames) {
  // An empty list throws here. Three frames of 64 x 64 give a sheet of 64 x 192, with tops at 0,
  // 64 and 128.
  const int height = frames.at(0).height();
  Canvas sheet(frames.at(0).width(), height * static_cast<int>(frames.size()));
  for (double top = 0; const Canvas& frame : frames) {
    sheet.draw(frame, {0, top});
    top += height;
  }
  return sheet;
}

Canvas reduced(const Canvas& picture, int factor) {
  // Integer division drops a remainder: a width of 65 reduced by 2 gives 32.
  Canvas small(picture.width() / factor, picture.height() / factor);
  {
    // Ends the scaling before the canvas is returned, so that later painting on it is in whole
    // pixels again.
    const auto kept = small.scope();
    small.scale(1.0 / factor, 1.0 / factor);
    small.draw(picture);
  }
  return small;
}

Canvas outlined(const Canvas& picture, double width, Colour colour) {
  // The result is no larger than the picture, so the line needs an empty margin of its width to
  // show in full.
  Canvas result(picture.width(), picture.height());
  for (int degrees = 0; degrees < 360; degrees += 45) {
    // Whole pixels keep the line crisp, and spare Cairo a filtered copy.
    const Point shift = polar(width, degrees);
    // For a width of 1 the diagonal shift of 0.71 rounds to 1, so the eight copies land on the
    // eight neighbouring pixels.
    result.stencil(picture, {std::round(shift.x), std::round(shift.y)}, colour);
  }
  // The picture goes on last, over the silhouettes, which then show just round its edge.
  result.draw(picture);
  return result;
}

}  // namespace varnel::art
