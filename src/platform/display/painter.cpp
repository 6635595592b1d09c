/*
 * Paints a tree of display objects into a bitmap through Cairo. For each object, drawRoot() sets a
 * clip if a mask asks for one, then either paints the content and the children directly or, for
 * filters and alpha masks, goes through an off-screen picture that is kept on the object.
 * drawChild() puts the child's matrix and alpha into matrix_ and alpha_ and restores them
 * afterwards, so the drawing methods always read those of the object whose turn it is. Off-screen
 * pictures are made by a second Painter with its own state.
 */
#include "platform/display/painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/container.h"
#include "platform/display/filter_effects.h"
#include "platform/display/pixel.h"
#include "platform/display/shape.h"
#include "platform/display/text_layout.h"

namespace varnel {

// A rendered picture and the fingerprint it was rendered under; while the key stays equal, the
// picture is drawn again as it is.
struct CachedLook {
  Fingerprint key;
  BitmapPtr picture;
};

namespace {

/// Beyond these, an object is too small to see or too large to draw.
constexpr double kSmallestScale = 1e-3;
constexpr double kLargestScale = 1e4;

bool isDrawable(const Matrix& matrix) {
  // NaN fails both comparisons, and the sum of x and y is finite only if each of them is, so one
  // test covers both.
  const auto sane = [](double scale) { return std::abs(scale) > kSmallestScale && std::abs(scale) < kLargestScale; };
  return sane(matrix.scaleX) && sane(matrix.scaleY) && std::isfinite(matrix.x + matrix.y);
}

/// Cairo stops drawing when it is asked for a letter it cannot make, and a giant one breaks the font for good.
bool isLegible(const TextLayout::Line& line, const Matrix& matrix) {
  constexpr double kLargestLine = 4096;
  constexpr double kMostDistortion = 32;
  const auto [least, most] = std::minmax({std::abs(matrix.scaleX), std::abs(matrix.scaleY)});
  return (line.bottom - line.top) * most <= kLargestLine && most <= least * kMostDistortion;
}

/// What the object covers in the target, with all that its own filters and those of its descendants add.
Rect reachOf(const DisplayObject& object, const Matrix& matrix, double zoom) {
  Rect reach = matrix.apply(object.bounds());
  for (const auto& child : object.shownChildren())
    reach = reach.united(reachOf(*child, matrix.after(child->matrix()), zoom));
  // The object's filters come after its children, since they work on the whole picture, and their
  // reaches add up because each works on the result of the one before.
  for (const Filter& filter : object.filters) reach = reach.grown(filterReach(filter) * zoom);
  return reach;
}

const Graphics* graphicsOf(const DisplayObject& object) {
  if (const auto* shape = dynamic_cast<const Shape*>(&object)) return &shape->graphics;
  const auto* container = dynamic_cast<const Container*>(&object);
  return container ? &container->graphics : nullptr;
}

}  // namespace

Painter::Painter(BitmapData& target, const Matrix& matrix)
    : surface_(surfaceOf(target, true)),
      context_(cairo_create(surface_.get())),
      cairo_(context_.get()),
      area_{0, 0, 1.0 * target.width(), 1.0 * target.height()},
      zoom_{std::abs(matrix.scaleX), std::abs(matrix.scaleY)},
      matrix_(matrix) {
  cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
  target.touch();
}

void Painter::drawRoot(const DisplayObject& object) {
  if (!isDrawable(matrix_)) return;
  const bool clipped = object.mask() && !object.isMaskedByAlpha();
  if (clipped) {
    cairo_save(cairo_);
    // If the mask traces nothing, the clip is empty and the object vanishes.
    traceMask(*object.mask(), maskMatrix(object));
    cairo_clip(cairo_);
  }
  if (std::ranges::any_of(object.filters, hasEffect) || object.isMaskedByAlpha()) {
    drawCachedLook(object);
  } else {
    object.cachedLook = nullptr;
    drawPlainly(object);
  }
  if (clipped) cairo_restore(cairo_);
}

void Painter::drawPlainly(const DisplayObject& object) {
  object.paint(*this);
  for (const auto& child : object.shownChildren()) drawChild(*child);
}

void Painter::drawChild(const DisplayObject& child) {
  if (!child.visible || child.isMask() || !(child.alpha > 0)) return;
  const Matrix outerMatrix = std::exchange(matrix_, matrix_.after(child.matrix()));
  const double outerAlpha = std::exchange(alpha_, alpha_ * std::min(child.alpha, 1.0));
  drawRoot(child);
  matrix_ = outerMatrix;
  alpha_ = outerAlpha;
}

Matrix Painter::maskMatrix(const DisplayObject& object) const {
  // Leads from the mask to the root of the tree, from there back into the object, and then on to
  // the target, so the mask need not be a relative of the object.
  return matrix_.after(object.globalMatrix().inverse()).after(object.mask()->globalMatrix());
}

void Painter::traceMask(const DisplayObject& mask, const Matrix& matrix) {
  if (!isDrawable(matrix)) return;
  const Graphics* graphics = graphicsOf(mask);
  if (!graphics) return traceFigure({.box = mask.bounds()}, matrix);
  for (const Figure& figure : graphics->figures()) {
    if (figure.fill) traceFigure(figure, matrix);
  }
  for (const auto& child : mask.shownChildren()) traceMask(*child, matrix.after(child->matrix()));
}

void Painter::drawCachedLook(const DisplayObject& object) {
  constexpr double kOffScreenReach = 16;
  const double zoom = std::max(zoom_.width, zoom_.height);
  // The margin of 16 stage pixels around the target lets filters near its edge see some of what
  // lies outside; what is farther off costs no memory.
  const Rect reach = reachOf(object, matrix_, zoom).grown(1).intersected(area_.grown(kOffScreenReach * zoom));
  if (reach.isEmpty()) return;
  const Rect region =
      Rect::between({std::floor(reach.x), std::floor(reach.y)}, {std::ceil(reach.right()), std::ceil(reach.bottom())});

  Fingerprint key;
  // Only the offset from the region counts, so a move by whole pixels keeps the picture: with
  // origin and left edge at 10.25 or 13.25, and no filter reach, the region starts at 9 or 12 and
  // the offset is 1.25 both times.
  key.add(matrix_.x - region.x, matrix_.y - region.y, matrix_.scaleX, matrix_.scaleY, region.width, region.height,
          zoom);
  object.describeLook(key);
  if (!object.cachedLook || object.cachedLook->key != key) {
    BitmapPtr look = renderLook(object, region);
    // Left out while the budget has no room for it, and tried again on the next frame.
    if (!look) {
      object.cachedLook = nullptr;
      return;
    }
    object.cachedLook = std::make_shared<CachedLook>(CachedLook{key, std::move(look)});
  }

  // The picture is already in target pixels, so it is only moved into place. It was rendered at
  // full alpha; alpha_ is applied here.
  const Matrix own = std::exchange(matrix_, {1, 1, region.x, region.y});
  drawBitmap(*object.cachedLook->picture, false);
  matrix_ = own;
}

BitmapPtr Painter::renderLook(const DisplayObject& object, const Rect& region) const {
  const auto render = [&](const DisplayObject& subject, const Matrix& matrix) {
    BitmapPtr picture = BitmapData::tryTransparent(static_cast<int>(region.width), static_cast<int>(region.height));
    if (!picture) return picture;
    Painter offScreen(*picture, Matrix{1, 1, -region.x, -region.y}.after(matrix));
    // The constructor took the zoom from a matrix that includes the object's own scale, but
    // filters go by stage pixels.
    offScreen.zoom_ = zoom_;
    // For the object itself, drawRoot() would meet the same filters or mask again and never come
    // to an end.
    if (isDrawable(matrix)) offScreen.drawPlainly(subject);
    return picture;
  };

  BitmapPtr look = render(object, matrix_);
  if (!look) return nullptr;
  if (object.isMaskedByAlpha()) {
    const BitmapPtr coverage = render(*object.mask(), maskMatrix(object));
    if (!coverage) return nullptr;
    std::ranges::transform(look->pixels(), coverage->pixels(), look->pixels().begin(),
                           [](std::uint32_t pixel, std::uint32_t mask) { return scaled(pixel, alphaOf(mask)); });
  }
  // Where the object itself lies in the picture, for a filter that looks for its edges.
  const Rect placed = Matrix{1, 1, -region.x, -region.y}.after(matrix_).apply(object.bounds());
  const Rect bounds = wholePixels(placed.intersected({0, 0, region.width, region.height}));
  const PixelRect where{static_cast<int>(bounds.x), static_cast<int>(bounds.y), static_cast<int>(bounds.width),
                        static_cast<int>(bounds.height)};
  for (const Filter& filter : object.filters) applyFilter(filter, *look, zoom_, where);
  return look;
}

Rect Painter::wholePixels(const Rect& exact) {
  // Half always goes up (2.5 to 3, -2.5 to -2), so rectangles that share an edge still meet, and
  // moving one by whole pixels does not change its size.
  const auto nearest = [](double edge) { return std::floor(edge + 0.5); };
  return Rect::between({nearest(exact.x), nearest(exact.y)}, {nearest(exact.right()), nearest(exact.bottom())});
}

void Painter::tracePixels(const Rect& pixels) {
  const Rect shown = pixels.intersected(area_);
  if (!shown.isEmpty()) cairo_rectangle(cairo_, shown.x, shown.y, shown.width, shown.height);
}

void Painter::drawBitmap(const BitmapData& bitmap, bool smoothing) {
  const Rect pixels = pixelsOf({0, 0, 1.0 * bitmap.width(), 1.0 * bitmap.height()});
  const Rect shown = pixels.intersected(area_);
  if (shown.isEmpty() || !isDrawable(matrix_)) return;

  // Source pixels per target pixel: 100 pixels shown over 200 give 0.5. When mirrored, the step is
  // negative and counting starts from the far edge. A width of zero has already left through the
  // empty test above.
  const double stepX = std::copysign(bitmap.width() / pixels.width, matrix_.scaleX);
  const double stepY = std::copysign(bitmap.height() / pixels.height, matrix_.scaleY);
  const Point start{stepX > 0 ? pixels.x : pixels.right(), stepY > 0 ? pixels.y : pixels.bottom()};
  const cairo_matrix_t toSource{stepX, 0, 0, stepY, -start.x * stepX, -start.y * stepY};

  const CairoPattern pattern(cairo_pattern_create_for_surface(surfaceOf(bitmap, bitmap.hasAlpha()).get()));
  cairo_pattern_set_matrix(pattern.get(), &toSource);
  // Repeats the border pixels, so that smoothing does not fade the edges into transparency.
  cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(pattern.get(), smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);

  cairo_save(cairo_);
  cairo_set_source(cairo_, pattern.get());
  tracePixels(shown);
  cairo_clip(cairo_);
  cairo_paint_with_alpha(cairo_, alpha_);
  cairo_restore(cairo_);
}

void Painter::drawText(const TextLayout& layout, Point origin, const Rect& box) {
  const Rect shown = pixelsOf(box).intersected(area_);
  if (shown.isEmpty() || layout.text().empty()) return;

  cairo_save(cairo_);
  tracePixels(shown);
  cairo_clip(cairo_);
  // Letters may overlap, so translucent text is drawn opaque into a group and blended once as a
  // whole.
  if (alpha_ < 1) cairo_push_group(cairo_);
  // Used up by the first line whose top lies within the box, whether or not it is then drawn.
  bool first = true;
  for (const TextLayout::Line& line : layout.lines()) {
    // Only the first line in view may be cut off below.
    if (origin.y + line.top < box.y || (!std::exchange(first, false) && origin.y + line.bottom > box.bottom()))
      continue;
    const Rect strip = pixelsOf({box.x, origin.y + line.top, box.width, line.bottom - line.top});
    if (strip.intersected(shown).isEmpty() || !isLegible(line, matrix_)) continue;
    const Point start = matrix_.apply(origin + Point{0, line.baseline});
    const cairo_matrix_t toPixels{matrix_.scaleX, 0, 0, matrix_.scaleY, std::round(start.x), std::round(start.y)};
    cairo_set_matrix(cairo_, &toPixels);
    cairo_move_to(cairo_, 0, 0);
    pango_cairo_show_layout_line(cairo_, line.glyphs);
    cairo_new_path(cairo_);
  }
  if (alpha_ < 1) {
    cairo_pop_group_to_source(cairo_);
    cairo_paint_with_alpha(cairo_, alpha_);
  }
  cairo_restore(cairo_);
}

}  // namespace varnel
