/*
 * Runs a shop whose stock is read from the script. show takes statements one after another until
 * one is no offer, and addOffer turns each offer into a row of the counter whose button shows the
 * details and buys. An offer with a level is equipment from the item table, one without comes from
 * the props table, and entryOf, valueOf and buy all choose by that.
 */
#include "game/windows/shop_window.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/display/v_bitmap.h"
#include "game/windows/pieces/officer_sheet.h"
#include "script/operations.h"

namespace varnel {
namespace {

constexpr Rect kIcon{10, 10, 100, 100};
constexpr Point kName{10, 115};
constexpr Point kLevel{10, 140};
constexpr Point kIntroduction{10, 170};
constexpr double kIntroductionWidth = 280;

// What showDetails needs to place a stat. The sign goes before the number, so an attack of 5 reads
// +5, while the distance has an empty sign and a value of 2 reads just 2.
struct StatPlace {
  Stat stat;
  Point at;
  std::string_view sign = "+";
};
constexpr std::array<StatPlace, 8> kStats{{
    {Stat::Attack, {120, 10}},
    {Stat::Spirit, {120, 35}},
    {Stat::Defense, {120, 60}},
    {Stat::Breakout, {120, 85}},
    {Stat::Morale, {120, 110}},
    {Stat::Hp, {210, 10}},
    {Stat::Mp, {210, 35}},
    {Stat::Distance, {210, 60}, ""},
}};

}  // namespace

void VHalvekWindwoShop::show(const Statement& opening) {
  coverStage();
  // The counter has to exist before the loop, since addOffer puts its rows there.
  counter_ = add<GoodsCounter>(game);
  addCloseButton(true);
  while (const auto offer = takeOffer(opening)) addOffer(*offer);
}

std::optional<VHalvekWindwoShop::Offer> VHalvekWindwoShop::takeOffer(const Statement& opening) {
  static const BlockForms forms{{"shopProps", {1}}, {"shopItem", {2}}};
  std::optional<ScriptLine> line = game.script.takeStatement();
  if (!line) {
    // Once the shop closes, the file has nothing left to run, and ends.
    game.script.skipOnce(opening, "the stock has no endWindow, so it takes in the rest of the file");
    return std::nullopt;
  }
  const Statement statement(std::move(*line));
  const ArgumentsCheck trail(game.script, statement, trailingFault(statement));
  reportArguments(game.script, statement, forms.of(statement));
  if (statement.operation == "shopProps") return Offer{statement.argument(0), std::nullopt};
  if (statement.operation == "shopItem") return Offer{statement.argument(0), statement.argument(1)};
  // Whatever else ends the stock is used up, so a statement written after a stock without endWindow never runs.
  if (statement.text != "endWindow" && statement.operation != "endWindow") {
    game.script.skipOnce(statement, "it ends the shop's stock in place of endWindow, and is dropped");
  }
  return std::nullopt;
}

const GoodsEntry& VHalvekWindwoShop::entryOf(const Offer& offer) const {
  if (offer.lv) return game.tables.item[offer.index];
  return game.tables.props[offer.index];
}

long long VHalvekWindwoShop::valueOf(const Offer& offer, Stat stat) const {
  if (!offer.lv) return game.tables.props[offer.index].values[stat];
  // The shop counts from level 1, so it shows one level's growth less than the piece gives when it is carried.
  const ItemEntry::Bonus& bonus = game.tables.item[offer.index].bonus[stat];
  // With base 10 and add 3, level 4 shows 10 + 3 * 3 = 19 and level 1 shows the base. The 1LL
  // makes the factor long long, so the product is not computed in int.
  return bonus.base + bonus.add * (toInteger(*offer.lv) - 1LL);
}

void VHalvekWindwoShop::addOffer(const Offer& offer) {
  const GoodsEntry& entry = entryOf(offer);
  const auto button =
      counter_->addRow({game.pictures.item(entry.icon), entry.name, offer.lv, entry.money + "两", "購入"});
  // The listeners copy the offer, as the one in show's loop is gone after each pass.
  button->addEventListener(Event::POINTER_OVER, [this, offer] { showDetails(offer); });
  // showDetails only adds to the view, so it is emptied when the pointer leaves, or the next row's
  // details would be laid over these.
  button->addEventListener(Event::POINTER_OUT, [this] { counter_->viewLayer().die(); });
  button->addEventListener(Event::POINTER_UP, [this, offer] { buy(offer); });
}

void VHalvekWindwoShop::showDetails(const Offer& offer) {
  const GoodsEntry& entry = entryOf(offer);
  VSprite& view = counter_->viewLayer();
  addScaledPicture(view, game.pictures.item(entry.icon), kIcon);
  addLabel(view, entry.name, kName, OfficerSheet::kHeading);
  if (offer.lv) GoodsCounter::addLevel(view, *offer.lv, kLevel);
  for (const auto& [stat, at, sign] : kStats) {
    OfficerSheet(game, view).addStat(stat, fmt::format("{}{}", sign, valueOf(offer, stat)), at);
  }
  addLabel(view, entry.introduction, kIntroduction, OfficerSheet::kValue, kIntroductionWidth);
}

void VHalvekWindwoShop::buy(const Offer& offer) {
  const GoodsEntry& entry = entryOf(offer);
  const double price = toInteger(entry.money);
  // Money equal to the price is enough: 100 with a price of 100 buys and leaves 0. A refusal
  // returns before the goods or the money have changed.
  if (game.money < price) {
    showNotice(game, "银两不足！");
    return;
  }
  if (offer.lv) {
    game.addItem(offer.index, *offer.lv);
  } else {
    addProps(game.propsList, offer.index);
  }
  game.money = toInteger(game.money - price);
  // The label does not follow game.money by itself, so it is refreshed after the price has been
  // taken off.
  counter_->showMoney();
  showNotice(game, offer.lv ? fmt::format("买入{}级{}", *offer.lv, entry.name) : "买入一个" + entry.name);
}

}  // namespace varnel
