#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "game/windows/v_halvek_window.h"

namespace varnel {

/// Moves equipment between the inventory and the party's officers. Every change holds at once.
class VHalvekWindwoEquipment : public VHalvekWindow {
 public:
  using VHalvekWindow::VHalvekWindow;

  void show();

 private:
  /// Null when the party has nobody at the selected position.
  MemberPtr selectedMember() const;
  void setProfile(std::size_t position);
  void showProfile(const VHalvekMember& member);
  void listUsableItems(const VHalvekMember& member);

  std::optional<std::size_t> pointedRow() const;
  void markRow(std::optional<std::size_t> row);
  /// Equips the piece in that row of the list.
  void setItem(std::size_t row);
  void takeOffPointedSlot();

  std::shared_ptr<VSprite> profileLayer_;
  std::shared_ptr<VSprite> itemLayer_;
  std::shared_ptr<VScrollbar> itemScroll_;
  /// For each row, the piece's position in the inventory: ids may be empty or repeated.
  std::vector<std::size_t> canItemList_;
  std::size_t selectMemberIndex_ = 0;
};

}  // namespace varnel
