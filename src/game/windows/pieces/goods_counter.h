#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/windows/pieces/basics.h"

namespace varnel {

struct GoodsRow {
  BitmapPtr icon;
  std::string name;
  /// Only equipment has a level.
  std::optional<std::string> lv;
  /// The price or the count.
  std::string figure;
  std::string buttonLabel;
};

/// What the shop and the luggage have in common: a list of goods, a panel for details, and the party's money.
class GoodsCounter : public VSprite {
 public:
  explicit GoodsCounter(VHalvekObject& game);

  /// Returns the row's button.
  std::shared_ptr<VButton> addRow(const GoodsRow& row);
  void showMoney();
  /// The inside of the detail panel.
  VSprite& viewLayer() { return *viewLayer_; }

  static void addLevel(Container& parent, const std::string& lv, Point at);

 private:
  VHalvekObject& game_;
  std::shared_ptr<VLabel> money_;
  std::shared_ptr<VSprite> viewLayer_;
  std::shared_ptr<VSprite> shopLayer_ = std::make_shared<VSprite>();
  int shopIndex_ = 0;
};

}  // namespace varnel
