#include <fmt/format.h>

#include "game/windows/pieces/goods_counter.h"
#include "game/windows/v_halvek_window.h"

namespace varnel {
namespace {

constexpr std::string_view kIconPack = "item";

/// It is for the game's own scripts to load the pack, and a game may do without.
BitmapPtr iconOf(VHalvekObject& game, const GoodsEntry& entry) {
  return game.script.scriptArray.swfList.find(kIconPack) ? game.pictures.exported(kIconPack, entry.icon) : nullptr;
}

GoodsRow rowOf(VHalvekObject& game, const GoodsEntry& entry, std::optional<std::string> lv, std::string count) {
  return {iconOf(game, entry), entry.name, std::move(lv), std::move(count), "确认"};
}

}  // namespace

void VHalvekWindow::luggage() {
  coverStage();
  const auto counter = add<GoodsCounter>(game);
  for (const PropsRecord& props : game.propsList) {
    counter->addRow(rowOf(game, game.tables.props[props.index], std::nullopt, fmt::format("{}个", props.num)));
  }
  for (const ItemRecord& item : game.itemsList) counter->addRow(rowOf(game, game.tables.item[item.index], item.lv, ""));
  addCloseButton();
}

}  // namespace varnel
