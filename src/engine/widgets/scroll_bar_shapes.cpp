/*
 * Draws the track and the thumb of a scroll bar. Everything is measured along and across the bar,
 * and `point` turns that into x and y, so the same drawing serves both orientations.
 */
#include "engine/widgets/scroll_bar_shapes.h"

#include "engine/display/v_display.h"

namespace varnel {
namespace {

constexpr Ink kTrack = Ink::filled(0x292929);
constexpr Ink kArrowBox = Ink::filled(0xFFFFFF);
constexpr Ink kArrow = Ink::filled(0x000000);
constexpr Ink kThumb = Ink::filled(0xCCCCCC);
constexpr Ink kLine = Ink::outline(0x000000);
constexpr double kGripSpacing = 2;

/// A stretch of the bar, over its whole breadth.
Rect stretch(const ScrollBarShapes& bar, double start, double length) {
  const Point origin = bar.point(start, 0);
  // The size goes through `point` as well, so length and breadth become width and height as the
  // orientation demands.
  const Point size = bar.point(length, bar.breadth);
  return {origin.x, origin.y, size.x, size.y};
}

// The order of base and tip sets the direction: a tip smaller than the base points to the bar's
// start.
void drawArrow(Graphics& surface, const ScrollBarShapes& bar, double base, double tip) {
  const double margin = bar.breadth / 4;
  VDisplay::drawTriangle(
      surface, {bar.point(base, margin), bar.point(tip, bar.breadth / 2), bar.point(base, bar.breadth - margin)},
      kArrow);
}

}  // namespace

std::shared_ptr<VShape> ScrollBarShapes::newTrack() const {
  const Rect whole = stretch(*this, 0, length);
  const Rect firstBox = stretch(*this, 0, breadth);
  const Rect lastBox = stretch(*this, length - breadth, breadth);
  const double margin = breadth / 4;

  auto track = std::make_shared<VShape>();
  Graphics& surface = track->graphics;
  VDisplay::drawRect(surface, whole, kTrack);
  for (const Rect& box : {firstBox, lastBox}) VDisplay::drawRect(surface, box, kArrowBox);
  drawArrow(surface, *this, breadth - margin, margin);
  // At length 200 and breadth 16 the margin is 4, so this arrow runs from 188 to 196 and the first
  // from 12 to 4.
  drawArrow(surface, *this, length - breadth + margin, length - margin);
  // The outlines follow all the fills, since the boxes would otherwise cover the track's line at
  // both ends.
  for (const Rect& part : {whole, firstBox, lastBox}) VDisplay::drawRect(surface, part, kLine);
  return track;
}

std::shared_ptr<VShape> ScrollBarShapes::newThumb() const {
  // The thumb is drawn from 0, so moving the shape alone places it on the bar.
  const Rect whole = stretch(*this, 0, thumbLength());
  const double middle = thumbLength() / 2;
  const double margin = breadth / 4;

  auto thumb = std::make_shared<VShape>();
  VDisplay::drawRect(thumb->graphics, whole, kThumb);
  VDisplay::drawRect(thumb->graphics, whole, kLine);
  // Three grip lines sit around the middle: at 18, 20 and 22 on a thumb 40 long.
  for (const double grip : {middle - kGripSpacing, middle, middle + kGripSpacing}) {
    VDisplay::drawLine(thumb->graphics, point(grip, margin), point(grip, breadth - margin), kLine);
  }
  return thumb;
}

}  // namespace varnel
