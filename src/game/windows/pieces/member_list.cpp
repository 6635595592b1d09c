/*
 * Shows the party's names in a scrolling list, with one bar that follows the pointer and another
 * that marks the last name tapped. Both bars are created once and moved from row to row, and the
 * listeners work out the row from the pointer's height in the list instead of giving each name a
 * listener of its own.
 */
#include "game/windows/pieces/member_list.h"

#include <utility>

#include "engine/display/v_bitmap.h"
#include "game/windows/pieces/basics.h"

namespace varnel {
namespace {

constexpr Rect kFrame{0, 0, 110, 235};
constexpr double kMargin = 5;
constexpr double kViewAlpha = 0.9;

constexpr double kRowHeight = 30;
constexpr Point kName{10, 2};
constexpr TextStyle kNameStyle = TextStyle::bold(18, kLightGrey);

constexpr PixelRect kBar{0, 1, 100, 28};
constexpr double kBarAlpha = 0.5;
constexpr Rgb kSelectionColour = 0x999999;

/// The bar lives as long as the list's listeners do.
VBitmap& addBar(VSprite& list, Rgb colour) {
  const auto bar = addPicture(list, BitmapData::solid(kBar.width, kBar.height, colour), {});
  bar->alpha = kBarAlpha;
  return *bar;
}

void putOnRow(VBitmap& bar, std::size_t row) {
  // Row 2 puts the bar at 30 * 2 + 1 = 61, which with its height of 28 leaves a pixel free above
  // and below.
  bar.y = kRowHeight * row + kBar.y;
  bar.visible = true;
}

}  // namespace

void showMemberList(VHalvekObject& game, Container& screen, double width, std::function<void(std::size_t)> selected) {
  const auto content = std::make_shared<VSprite>();
  VSprite& list = *content;
  addScrollView(game, screen, content, {kMargin, kMargin, width, kFrame.height - 2 * kMargin})->alpha = kViewAlpha;
  game.setBox(kFrame, screen);

  VBitmap& hoverBar = addBar(list, kLightGrey);
  hoverBar.visible = false;
  VBitmap& selectionBar = addBar(list, kSelectionColour);

  const std::size_t count = game.memberList.size();
  for (std::size_t row = 0; row < count; ++row) {
    addLabel(list, game.memberList[row]->name, kName + Point{0, kRowHeight * row}, kNameStyle);
  }
  // Unseen, but it lets the whole of each row take the pointer.
  VDisplay::drawRect(list.graphics, {0, 0, kFrame.width, kRowHeight * count}, Ink::filled(kBlack, 0));

  // The listeners hold plain references to the list and its bars, since a shared_ptr to the list
  // inside its own listener would keep it alive for good. The count is the one from the time the
  // list was built.
  const auto pointedRow = [&game, &list, count] { return rowUnderPointer(game.global.stage, list, kRowHeight, count); };
  list.addEventListener(Event::POINTER_MOVE, [pointedRow, &hoverBar] {
    // Past the last row there is no row to point at, and the bar stays where it last was.
    if (const auto row = pointedRow()) putOnRow(hoverBar, *row);
  });
  list.addEventListener(Event::ROLL_OUT, [&hoverBar] { hoverBar.visible = false; });
  list.addEventListener(Event::POINTER_UP, [pointedRow, &selectionBar, selected = std::move(selected)] {
    const auto row = pointedRow();
    if (!row) return;
    putOnRow(selectionBar, *row);
    selected(*row);
  });
}

}  // namespace varnel
