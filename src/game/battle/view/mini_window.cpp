/*
 * Keeps two pictures of the battle map: a clean scaled copy, and a framed one that is drawn afresh
 * each tick. A tick runs beginTick, then mark for the units, then endTick: the first copies the
 * clean map over the old markers, the second paints new ones, the last lays the box border on top.
 * setMap has to run before any of these and before setDetails, because it creates the pictures and
 * the text field that they use without a check.
 */
#include "game/battle/view/mini_window.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/display/v_display.h"
#include "game/battle/view/camera.h"

namespace varnel {
namespace {

constexpr double kMapWidth = 200;
constexpr int kBorder = 5;
constexpr PixelRect kLogBox{0, 0, 210, 110};
constexpr std::size_t kLogLines = 6;

/// A marker stands for this square of its unit's tile.
constexpr double kMarkerInset = 12;
constexpr double kMarkerSide = 36;

/// With the pointer left of the first the window keeps right, and right of the second it keeps left.
constexpr double kLeftZone = 300;
constexpr double kRightZone = 500;

Rgb markerColour(Belong side) {
  if (side == BELONG_SELF) return 0xFF0000;
  return side == BELONG_FRIEND ? 0xF59249 : 0x0000FF;
}

BitmapPtr logFrame(VHalvekObject& game) {
  BitmapPtr frame = BitmapData::transparent(kLogBox.width, kLogBox.height);
  if (const BitmapPtr pane = game.pictures.img("transparent.png")) {
    frame->draw(*pane, {1.0 * kLogBox.width / pane->width(), 1.0 * kLogBox.height / pane->height()});
  }
  game.addBoxBitmapdata(*frame);
  return frame;
}

}  // namespace

void MiniWindow::setMap(const BitmapData& map) {
  die();
  lines_.clear();

  // A map 1200 pixels wide gets the scale 1/6, and its height shrinks by the same factor. A map of
  // no width gets 0, which avoids a division by zero.
  miniScale_ = map.width() > 0 ? kMapWidth / map.width() : 0;
  minimapBitmapData_ =
      BitmapData::transparent(toInteger(map.width() * miniScale_), toInteger(map.height() * miniScale_));
  minimapBitmapData_->draw(map, {miniScale_, miniScale_});
  // The frame adds 5 pixels on every side, so a map scaled to 200 pixels gives a picture 210 wide,
  // the same as the log box below it.
  miniMap_ =
      BitmapData::solid(minimapBitmapData_->width() + 2 * kBorder, minimapBitmapData_->height() + 2 * kBorder, 0);
  add<VBitmap>(miniMap_);

  const Rect box{0, 1.0 * miniMap_->height(), kLogBox.width, kLogBox.height};
  VDisplay::drawRect(graphics, box, Ink::filled(0x000000, 0.7));
  log_ = add<VTextField>();
  log_->setWordWrap(true);
  log_->setWidth(box.width - 2 * kBorder);
  log_->setHeight(box.height - 2 * kBorder);
  log_->moveTo(box.origin() + Point{kBorder, kBorder});
  addPicture(*this, logFrame(game_), box.origin());
}

void MiniWindow::setDetails(const std::string& line) {
  lines_.push_back(line);
  if (lines_.size() > kLogLines) lines_.pop_front();
  log_->setHtmlText(fmt::format("<font color='#ffffff'>{}</font>", fmt::join(lines_, "\n")));
  // Long lines wrap, so even six entries can overflow the field; scrolling to the end keeps the
  // newest in sight.
  log_->setScrollV(log_->maxScrollV());
}

void MiniWindow::beginTick(Point pointer) {
  miniMap_->copyPixels(*minimapBitmapData_, minimapBitmapData_->rect(), kBorder, kBorder);
  // Between the two zones x keeps its value, so the window does not jump to and fro around a
  // single limit. A pointer at 299 puts it at 768 - 210 = 558, and it stays there until the
  // pointer passes 500.
  if (pointer.x < kLeftZone) x = SCREEN_WIDTH - miniMap_->width();
  if (pointer.x > kRightZone) x = 0;
}

void MiniWindow::mark(const VHalvekCharacterS& unit) {
  // At a scale of 1/6 the inset is 5 + 12 / 6 = 7 and the side 36 / 6 = 6, so a unit at map x 240
  // is marked from 40 + 7 = 47.
  const int miniCoordinate = toInteger(kBorder + miniScale_ * kMarkerInset);
  const int side = toInteger(miniScale_ * kMarkerSide);
  const VCoordinate at = VCoordinate::of({miniCoordinate + unit.x * miniScale_, miniCoordinate + unit.y * miniScale_});
  miniMap_->fillRect({at.x, at.y, side, side}, opaque(markerColour(unit.belong)));
}

void MiniWindow::endTick() { game_.addBoxBitmapdata(*miniMap_); }

}  // namespace varnel
