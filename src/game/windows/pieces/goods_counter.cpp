/*
 * Lays out a counter of goods: a scrolling list on the left, a detail panel and the party's money
 * on the right. The constructor builds the fixed parts around an empty list, and each addRow then
 * appends one row to it, with shopIndex_ as the only record of where the next row goes. The money
 * figure is a copy, so showMoney has to be called after game_.money changes.
 */
#include "game/windows/pieces/goods_counter.h"

#include <array>

#include "engine/display/v_bitmap.h"

namespace varnel {
namespace {

constexpr Rect kListPanel{20, 20, 400, 440};
constexpr Rect kListView{30, 30, 360, 420};
constexpr Rect kDetailPanel{450, 20, 300, 300};
constexpr Rect kMoneyPanel{450, 340, 300, 100};
constexpr Point kMoneyCaption{460, 350};
constexpr Point kMoneyUnit{690, 380};
constexpr Point kMoneyFigure{530, 390};

constexpr double kRowHeight = 60;
constexpr Rect kRowBackground{0, 1, 380, 58};
constexpr std::array kRowInks{wash(0x000033, 0.2), wash(0x330000, 0.2)};
constexpr Rect kRowIcon{0, 5, 50, 50};
constexpr Point kRowName{70, 5};
constexpr Point kRowLevel{70, 30};
constexpr Point kRowFigure{170, 5};
constexpr Point kRowButton{260, 11};

constexpr TextStyle kCaption = TextStyle::bold(30);
constexpr TextStyle kText = TextStyle::bold(20);
constexpr TextStyle kLevel = TextStyle::plain(15);

}  // namespace

GoodsCounter::GoodsCounter(VHalvekObject& game) : game_(game) {
  for (const Rect& panel : {kStage, kListPanel, kDetailPanel, kMoneyPanel}) game.setBox(panel, *this);
  addLabel(*this, "银两 ", kMoneyCaption, kCaption);
  addLabel(*this, "两 ", kMoneyUnit, kCaption);
  money_ = addLabel(*this, "", kMoneyFigure, kText);
  showMoney();
  viewLayer_ = add<VSprite>();
  viewLayer_->moveTo(kDetailPanel.origin());
  addScrollView(game, *this, shopLayer_, kListView);
}

std::shared_ptr<VButton> GoodsCounter::addRow(const GoodsRow& row) {
  const Point top{0, kRowHeight * shopIndex_};
  VDisplay::drawRect(shopLayer_->graphics, kRowBackground + top, kRowInks[shopIndex_ % kRowInks.size()]);
  // The background needs the index before it moves on; from here on only top places the row. The
  // third row has index 2, so it starts at y 120, its background covers 121 to 179 and it takes
  // the first ink again.
  ++shopIndex_;

  addScaledPicture(*shopLayer_, row.icon, kRowIcon + top);
  addLabel(*shopLayer_, row.name, kRowName + top, kText);
  if (row.lv) addLevel(*shopLayer_, *row.lv, kRowLevel + top);
  if (!row.figure.empty()) addLabel(*shopLayer_, row.figure, kRowFigure + top, kText);

  auto button = shopLayer_->add<VButton>(game_.pictures.img("btn_001.png"));
  button->label(row.buttonLabel);
  button->moveTo(kRowButton + top);
  return button;
}

void GoodsCounter::showMoney() { money_->setHtmlText(kText.html(std::to_string(game_.money))); }

void GoodsCounter::addLevel(Container& parent, const std::string& lv, Point at) {
  addLabel(parent, "Lv:" + lv, at, kLevel);
}

}  // namespace varnel
