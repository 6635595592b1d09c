/*
 * Builds the framed menus that stand beside the current unit and finds which row the pointer is
 * on. Rows are kept as a list of actions, and a row's index gives both its label's height and the
 * action a tap runs. FixedMenu puts the rows straight into the frame, while ListMenu puts them
 * into a scrollbar whose offset rowAt() takes into account. The current unit must be set before a
 * menu is made, since its place is derived from it.
 */
#include "game/battle/input/command_menu.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/widgets/v_label.h"
#include "engine/widgets/v_scrollbar.h"

namespace varnel {
namespace {

/// The width of the highlight, and of the band in which a row takes the pointer.
constexpr int kBandWidth = 115;
constexpr double kLabelColumn = 90;
constexpr double kLabelX = 25;
constexpr double kIconX = 5;

constexpr int kListRows = 5;
constexpr int kListBarWidth = 20;
constexpr double kListIconSize = 30;

/// Right of the unit, or else left of it, and raised as far as it takes to fit.
Point placeBeside(VCoordinate unitInView, Size size) {
  const Point unit = unitInView.point();
  const bool fitsRight = unit.x + kTileSize + size.width <= SCREEN_WIDTH;
  return {fitsRight ? unit.x + kTileSize : unit.x - size.width, std::min(unit.y, SCREEN_HEIGHT - size.height)};
}

}  // namespace

CommandMenu::CommandMenu(VHalvekSMap& battle, int width, int rowsShown)
    : battle_(battle),
      content_(std::make_shared<VSprite>()),
      size_{1.0 * width, 2.0 * kMargin + kRowHeight * rowsShown},
      wanted_(placeBeside(battle.game.charaSNow->xy() + battle.camera.mapCoordinate(), size_)) {
  add<VBitmap>(battle.game.getBoxBitmapData(width, toInteger(size_.height)));

  // The plain white bar remains as the highlight if the picture is not there.
  const BitmapPtr bar = BitmapData::solid(kBandWidth, kRowHeight, 0xFFFFFF);
  if (const BitmapPtr picture = battle.game.pictures.img("menu_select.png"))
    bar->copyPixels(*picture, bar->rect(), 0, 0);
  highlight_ = content_->add<VBitmap>(bar);
  highlight_->alpha = 0;
  travel({});
}

void CommandMenu::travel(VCoordinate distance) {
  // The unclamped place is what adds up, so a menu pushed against an edge finds its way back. At a
  // wanted x of -30 it shows at 0, and after a travel of 50 it stands at 20, not 50.
  wanted_ = wanted_ + distance.point();
  moveTo({std::clamp(wanted_.x, 0.0, SCREEN_WIDTH - size_.width),
          std::clamp(wanted_.y, 0.0, SCREEN_HEIGHT - size_.height)});
}

double CommandMenu::addRow(std::string_view label, std::function<void()> action) {
  // The action goes in first, because addRowLabel() takes the last action's index as its row.
  actions_.push_back(std::move(action));
  addRowLabel(label, kLabelX, kLabelColumn);
  return kRowHeight * static_cast<double>(actions_.size() - 1);
}

void CommandMenu::addRowLabel(std::string_view text, double x, std::optional<double> columnWidth) {
  const auto label =
      addLabel(*content_, text, {x, kRowHeight * static_cast<double>(actions_.size() - 1)}, TextStyle::bold(15));
  // Truncation keeps the text on whole pixels: a label 41 wide in the column of 90 moves by 24,
  // not 24.5.
  if (columnWidth) label->x += std::trunc((*columnWidth - label->width()) / 2);
  label->y += std::trunc((kRowHeight - label->height()) / 2);
}

std::optional<std::size_t> CommandMenu::rowAt(Point point) const {
  const Point inside = VCoordinate::of(point).point() - position() - Point{kMargin, kMargin};
  if (inside.x < 0 || inside.x > kBandWidth || inside.y < 0 || inside.y >= size_.height - 2 * kMargin) {
    return std::nullopt;
  }
  // A point 70 below the first row's top is in row 2, as 70 / 34 is just over 2. With the list
  // scrolled to -34 it is 104 / 34, row 3. The floor of 0 keeps a negative result from becoming a
  // huge index.
  return std::max(0, toInteger((inside.y - scrollOffset()) / kRowHeight));
}

void CommandMenu::onMove(Point pointer) {
  const std::optional<std::size_t> row = rowAt(pointer);
  highlight_->alpha = row ? 1 : 0;
  if (row) highlight_->y = kRowHeight * static_cast<double>(*row);
}

void CommandMenu::onClick(Point tap) {
  // The action may close the menu and drop the last other reference to it while the function
  // stored in it still runs.
  const auto keepAlive = shared_from_this();
  if (const std::optional<std::size_t> row = rowAt(tap); row && *row < actions_.size()) actions_[*row]();
}

FixedMenu::FixedMenu(VHalvekSMap& battle, const std::vector<Entry>& entries)
    : CommandMenu(battle, kBandWidth + 2 * kMargin, static_cast<int>(entries.size())) {
  // rowAt() already takes this margin off, so scrollOffset() stays 0 for these menus.
  content_->moveTo({kMargin, kMargin});
  addChild(content_);
  for (const Entry& entry : entries) {
    // The function pointer is copied, since `entries` may be gone by the time the row is tapped.
    const double top = addRow(entry.label, [&battle, action = entry.action] { action(battle); });
    const auto icon = addPicture(*content_, battle.game.pictures.img(entry.icon), {kIconX, top});
    icon->y += (kRowHeight - icon->height()) / 2;
  }
}

ListMenu::ListMenu(VHalvekSMap& battle, int listWidth)
    : CommandMenu(battle, listWidth + kListBarWidth + 2 * kMargin, kListRows) {
  const Size window{1.0 * listWidth, kListRows * kRowHeight};
  add<VScrollbar>(battle.game.global.stage, content_, window, kListBarWidth, false)->moveTo({kMargin, kMargin});
}

void ListMenu::addListRow(std::string_view name, BitmapPtr icon, std::function<void()> action) {
  const double top = addRow(name, std::move(action));
  // It makes the content a whole number of rows tall.
  addPicture(*content_, BitmapData::transparent(kMargin, kRowHeight), {0, top});
  // An icon of 30 in a row of 34 leaves 2 above and below.
  addScaledPicture(*content_, std::move(icon),
                   {kIconX, top + (kRowHeight - kListIconSize) / 2, kListIconSize, kListIconSize});
}

}  // namespace varnel
