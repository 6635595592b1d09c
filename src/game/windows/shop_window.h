#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/windows/pieces/goods_counter.h"
#include "game/windows/v_halvek_window.h"

namespace varnel {

/// The shop. Closing it resumes the script.
class VHalvekWindwoShop : public VHalvekWindow {
 public:
  using VHalvekWindow::VHalvekWindow;

  /// Takes the stock off the line list: "shopProps(number)" and "shopItem(number,lv)", up to and including the first
  /// statement that is neither, which should be "endWindow"; any other is dropped, and reported. Without one the stock
  /// takes in the rest of the file, which is a fault of the statement that opens the shop.
  void show(const Statement& opening);

 private:
  /// One line of the stock, as it was written.
  struct Offer {
    std::string index;
    /// Equipment has a level; a consumable has none.
    std::optional<std::string> lv;
  };

  std::optional<Offer> takeOffer(const Statement& opening);
  const GoodsEntry& entryOf(const Offer& offer) const;
  long long valueOf(const Offer& offer, Stat stat) const;

  void addOffer(const Offer& offer);
  void showDetails(const Offer& offer);
  void buy(const Offer& offer);

  std::shared_ptr<GoodsCounter> counter_;
};

}  // namespace varnel
