/*
 * Runs a drop-down list: a box that shows the selected label, and a scrolled list of rows that
 * opens below it. `push` adds a row and an entry at the same index, so the row under the pointer
 * is also the index into `entries_`. A release on the button opens the list, moves over the rows
 * shift the highlight, and a release on a row selects it and closes the list. Rolling out closes
 * the list and keeps the selection. `select` is the one place that changes `selectIndex_`, and it
 * neither moves the highlight nor dispatches an event.
 */
#include "engine/widgets/v_combo_box.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <fmt/format.h>

#include "engine/core/v_event.h"
#include "engine/display/v_display.h"
#include "engine/display/v_filter.h"

namespace varnel {
namespace {

constexpr int kPlainWidth = 150;
constexpr int kPlainHeight = 20;
constexpr int kPlainButtonSize = 20;
constexpr double kButtonInset = 3;
constexpr double kArrowTop = 7;
constexpr double kArrowBottomMargin = 5;

constexpr int kVisibleRows = 4;
constexpr double kListMargin = 4;
constexpr int kBarWidth = 20;

constexpr Rgb kGrey = 0x999999;
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kBlack = 0x000000;
constexpr double kHighlightAlpha = 0.5;
constexpr double kPressedBrightness = 0.5;

void drawPlainButton(Graphics& surface, double left, double height) {
  const double right = left + kPlainButtonSize;
  VDisplay::drawRect(surface, {left, 0, kPlainButtonSize, kPlainButtonSize}, Ink::filled(kWhite));
  // For `left` 150 and `height` 20 the corners are (153, 7), (167, 7) and (160, 15), so the arrow
  // points down.
  VDisplay::drawTriangle(surface,
                         {Point{left + kButtonInset, kArrowTop}, Point{right - kButtonInset, kArrowTop},
                          Point{(left + right) / 2, height - kArrowBottomMargin}},
                         Ink::filled(kBlack));
  VDisplay::drawRect(surface, {left, 0, kPlainButtonSize, height}, Ink::outline(kGrey));
}

/// Only the places of the ancestors count, not their scales.
double yOnStage(const DisplayObject& object) {
  double y = 0;
  for (const DisplayObject* level = &object; level; level = level->parent()) y += level->y;
  return y;
}

}  // namespace

VComboBox::VComboBox(Stage& stage, BitmapPtr box, BitmapPtr rowBackground, BitmapPtr button)
    : stage_(stage), rowHeight_(box ? box->height() : kPlainHeight), rowBackground_(std::move(rowBackground)) {
  // Both widths are read here because the pictures are moved away further down. With no pictures
  // the box is 150 wide and the plain row background 170, as it reaches under the button too.
  const int boxWidth = box ? box->width() : kPlainWidth;
  const int fullWidth = boxWidth + (button ? button->width() : kPlainButtonSize);
  if (!rowBackground_) rowBackground_ = BitmapData::solid(fullWidth, rowHeight_, kWhite);

  if (box) {
    add<VBitmap>(std::move(box));
  } else {
    VDisplay::drawRect(graphics, {0, 0, kPlainWidth, kPlainHeight}, Ink::outline(kGrey));
  }
  selectionLabel_ = add<VLabel>();
  addButton(std::move(button), boxWidth, fullWidth);
  addList(boxWidth);
}

void VComboBox::push(std::string label, std::string value) {
  // The entry is not stored yet, so the present count is the index of the new row. The first four
  // rows cover the blank ones from `addList`, and later ones make the content taller.
  const Point place{0, rowY(static_cast<int>(entries_.size()))};
  addPicture(*rows_, rowBackground_, place);
  const auto rowLabel = rows_->add<VLabel>();
  rowLabel->setHtmlText(labelHtml(label));
  rowLabel->moveTo(place);

  entries_.push_back({std::move(label), std::move(value)});
  // The closed box shows a label as soon as there is an entry. No event is dispatched for this.
  if (entries_.size() == 1) setSelectIndex(0);
}

int VComboBox::selectIndex() const { return selectIndex_; }

void VComboBox::setSelectIndex(int index) {
  // An index outside the list is ignored, and the selection stays.
  if (!isEntry(index)) return;
  select(index);
  placeHighlight();
}

std::optional<std::string> VComboBox::value() const {
  // `selectIndex_` is 0 even with no entries, so the empty list has to be caught before the
  // lookup.
  if (entries_.empty()) return std::nullopt;
  return entries_[selectIndex_].value;
}

void VComboBox::setValue(std::string_view value) { selectFirst(&Entry::value, value); }

std::optional<std::string> VComboBox::label() const {
  if (entries_.empty()) return std::nullopt;
  return entries_[selectIndex_].label;
}

void VComboBox::setLabel(std::string_view label) { selectFirst(&Entry::label, label); }

void VComboBox::addButton(BitmapPtr picture, double left, double right) {
  // The listeners below hold a plain reference. A shared pointer captured there would make the
  // button own itself through its own listeners.
  VSprite& button = *add<VSprite>();
  button.handCursor = true;
  const auto face = button.add<VSprite>();
  if (picture) {
    addPicture(*face, std::move(picture), {left + kButtonInset, 0});
  } else {
    drawPlainButton(face->graphics, left, rowHeight_);
  }
  // The invisible rectangle makes the whole box the tap target.
  VDisplay::drawRect(face->graphics, {0, 0, right, rowY(1)}, Ink::filled(kBlack, 0));

  button.addEventListener(Event::POINTER_OVER, [&button] { VFilter::setFilter(button, VFilter::SUN); });
  button.addEventListener(Event::POINTER_OUT, [&button] { VFilter::setFilter(button, VFilter::INIT); });
  button.addEventListener(Event::POINTER_DOWN, [this, &button] {
    // In front of its siblings, so that the list will cover them.
    if (Container* holder = parent()) holder->setChildIndex(*this, holder->children().size() - 1);
    VFilter::setBrightness(button, kPressedBrightness);
  });
  button.addEventListener(Event::POINTER_UP, [this, &button] {
    VFilter::setBrightness(button, 1);
    open();
  });
}

void VComboBox::addList(int width) {
  rows_ = std::make_shared<VSprite>();
  // Blank rows fill the window when there are fewer than four entries.
  for (int row = 0; row < kVisibleRows; ++row) addPicture(*rows_, rowBackground_, {0, rowY(row)});

  // One pixel stays free on each side: a list 150 wide gets a highlight 148 wide at x 1.
  highlight_ = std::make_shared<VBitmap>(BitmapData::solid(width - 2, rowHeight_, kGrey));
  highlight_->alpha = kHighlightAlpha;
  highlight_->x = 1;

  const Size window{static_cast<double>(width), rowY(kVisibleRows) + kListMargin};
  // Rows can be wider than the window, 170 against 150 in the plain look, so horizontal scrolling
  // is turned off.
  list_ = add<VScrollbar>(stage_, rows_, window, kBarWidth, false);
  list_->visible = false;

  // A hidden list gets no input, so these can stay registered while it is closed.
  rows_->addEventListener(Event::POINTER_MOVE, [this] { hover(); });
  rows_->addEventListener(Event::POINTER_UP, [this] { pick(); });
  addEventListener(Event::ROLL_OUT, [this] { leave(); });
}

void VComboBox::open() {
  // The highlight joins the rows only now, after their pictures, so that it is drawn over them.
  rows_->addChild(highlight_);
  list_->visible = true;
  // An earlier opening may have lifted the list, so its place is reset before the overhang is
  // measured from it.
  list_->y = rowY(1);
  const int rowsUsed = std::min(static_cast<int>(entries_.size()), kVisibleRows);
  // Only rows in use count, up to four. With rows 20 high, two entries and the list at 570 on a
  // stage 600 high, the overhang is 570 + 40 + 4 - 600 = 14, and the list moves up by 14.
  const double overhang = yOnStage(*list_) + rowY(rowsUsed) + kListMargin - kStage.height;
  if (overhang > 0) list_->y -= overhang;
}

void VComboBox::hover() {
  // Over a blank row the highlight stays on the last real one.
  if (const int row = rowUnderPointer(); isEntry(row)) highlight_->y = rowY(row);
}

void VComboBox::pick() {
  const int row = rowUnderPointer();
  // A release on a blank row leaves the list open.
  if (!isEntry(row)) return;
  const bool changed = row != selectIndex_;
  select(row);
  highlight_->removeFromParent();
  list_->visible = false;
  // The event comes last, so a listener finds the new selection in place and the list closed.
  if (changed) dispatchEvent(VEvent(VEvent::CHANGE_VALUE));
}

void VComboBox::leave() {
  // The pointer also rolls out of a closed box, where there is nothing to undo.
  if (!list_->visible) return;
  list_->visible = false;
  // `hover` may have moved the highlight away from the selected row.
  placeHighlight();
}

void VComboBox::select(int index) {
  // The index must be that of an entry, which each caller checks first.
  selectIndex_ = index;
  selectionLabel_->setHtmlText(labelHtml(entries_[index].label));
}

void VComboBox::selectFirst(std::string Entry::*field, std::string_view text) {
  // The first of several equal entries wins. Without a match the selection stays, and the
  // highlight returns to it.
  const auto found = std::ranges::find(entries_, text, field);
  if (found != entries_.end()) select(static_cast<int>(found - entries_.begin()));
  placeHighlight();
}

void VComboBox::placeHighlight() {
  highlight_->y = rowY(selectIndex_);
  // The selected row becomes the last of the four in view. At row height 20, index 5 lies at 100,
  // so the content moves to 60 - 100 = -40.
  if (selectIndex_ >= kVisibleRows) list_->setScrollY(toInteger(rowY(kVisibleRows - 1) - highlight_->y));
}

bool VComboBox::isEntry(int index) const { return index >= 0 && index < std::ssize(entries_); }

double VComboBox::rowY(int row) const { return static_cast<double>(row) * rowHeight_; }

// The pointer is taken in the coordinates of the rows, so scrolling is already accounted for: y 40
// at height 20 is row 2. The lower bound of 1 avoids a division by zero when the box picture has
// no height.
int VComboBox::rowUnderPointer() const { return toInteger(stage_.pointerIn(*rows_).y / std::max(rowHeight_, 1)); }

std::string VComboBox::labelHtml(std::string_view label) const {
  return fmt::format("<font size='{}'>{}</font>", textsize, label);
}

}  // namespace varnel
