/*
 * Draws outlined or filled shapes and lines on a surface, and copies a display object into a
 * bitmap. A shape sets the line style from its ink and then draws inside a fill that is opened and
 * closed only when the ink asks for it. The line style outlives the call and serves whatever is
 * drawn next without setting its own.
 */
#include "engine/display/v_display.h"

#include "engine/core/number.h"
#include "platform/display/display_object.h"

namespace varnel {
namespace {

void setLine(Graphics& surface, const Ink& ink) { surface.lineStyle(ink.thickness, ink.colour, ink.alpha); }

template <class Draw>
void withFill(Graphics& surface, const Ink& ink, Draw draw) {
  if (ink.fill) surface.beginFill(ink.colour, ink.alpha);
  draw();
  if (ink.fill) surface.endFill();
}

// Each number is cut by itself: x 2.7 and width 10.6 become 2 and 10, so the right edge moves from
// 13.3 to 12.
PixelRect wholePixels(const Rect& rect) {
  return {toInteger(rect.x), toInteger(rect.y), toInteger(rect.width), toInteger(rect.height)};
}

}  // namespace

void VDisplay::drawRect(Graphics& surface, const Rect& rect, const Ink& ink) {
  setLine(surface, ink);
  withFill(surface, ink, [&] { surface.drawRect(rect); });
}

void VDisplay::drawRoundRect(Graphics& surface, const Rect& rect, const Ink& ink, Size cornerEllipse) {
  setLine(surface, ink);
  withFill(surface, ink, [&] { surface.drawRoundRect(rect, cornerEllipse); });
}

void VDisplay::drawTriangle(Graphics& surface, const std::array<Point, 3>& corners, const Ink& ink) {
  setLine(surface, ink);
  withFill(surface, ink, [&] { surface.drawPolygon(corners); });
}

void VDisplay::drawDiamond(Graphics& surface, const std::array<Point, 4>& corners, const Ink& ink) {
  // The two triangles share the edge from corner 0 to corner 2, so a line style set here shows
  // along that diagonal as well.
  if (!ink.fill) setLine(surface, ink);
  withFill(surface, ink, [&] {
    surface.drawPolygon(std::array{corners[0], corners[1], corners[2]});
    surface.drawPolygon(std::array{corners[0], corners[2], corners[3]});
  });
}

void VDisplay::drawRectGradient(Graphics& surface, const Rect& rect, Rgb top, Rgb bottom) {
  // With y 20 and height 50 the blend runs from 0 to 50, so the rectangle's top edge is already
  // two fifths of the way to `bottom`.
  surface.beginGradientFill({{0, top}, {1, bottom}}, rect.height);
  surface.drawRect(rect);
  surface.endFill();
}

void VDisplay::drawLine(Graphics& surface, Point from, Point to, const Ink& ink) {
  setLine(surface, ink);
  surface.drawLine(from, to);
}

BitmapPtr VDisplay::displayToBitmap(const DisplayObject& object, std::optional<Rect> area) {
  const PixelRect bounds = wholePixels(object.bounds());
  const BitmapPtr onWhite = BitmapData::solid(bounds.width, bounds.height, 0xFFFFFF);
  onWhite->draw(object);

  const PixelRect cut = area ? wholePixels(*area) : bounds;
  BitmapPtr picture = BitmapData::transparent(cut.width, cut.height);
  picture->copyPixels(*onWhite, cut, 0, 0);
  return picture;
}

}  // namespace varnel
