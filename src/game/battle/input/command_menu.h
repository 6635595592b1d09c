#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/display/v_bitmap.h"
#include "engine/display/v_sprite.h"
#include "game/battle/flow/v_halvek_smap.h"

namespace varnel {

/// A framed list beside the current unit. It has no listeners: the renderer passes it the pointer, and the tap
/// dispatcher the taps.
class CommandMenu : public VSprite {
 public:
  void onMove(Point pointer);
  /// The row's action may close the menu.
  void onClick(Point tap);
  /// Travels with the map, as far as it can without leaving the view.
  void travel(VCoordinate distance);

 protected:
  static constexpr int kRowHeight = 34;
  static constexpr int kMargin = 10;

  CommandMenu(VHalvekSMap& battle, int width, int rowsShown);

  /// Adds the next row's action, and its label. Returns the row's top.
  double addRow(std::string_view label, std::function<void()> action);
  /// Adds a label to the last row, centred in height.
  void addRowLabel(std::string_view text, double x, std::optional<double> columnWidth = {});

  VHalvekSMap& battle_;
  /// The highlight and the rows.
  const std::shared_ptr<VSprite> content_;

 private:
  /// The row in whose band a point of the view lies, which may be past the last.
  std::optional<std::size_t> rowAt(Point point) const;
  virtual double scrollOffset() const { return 0; }

  const Size size_;
  /// Where the menu would stand if the view had no edges.
  Point wanted_;
  std::shared_ptr<VBitmap> highlight_;
  std::vector<std::function<void()>> actions_;
};

/// A menu whose rows are all in view.
class FixedMenu : public CommandMenu {
 protected:
  struct Entry {
    std::string_view label;
    std::string_view icon;
    void (*action)(VHalvekSMap& battle);
  };

  FixedMenu(VHalvekSMap& battle, const std::vector<Entry>& entries);
};

/// A menu that shows five rows of a list that scrolls.
class ListMenu : public CommandMenu {
 protected:
  ListMenu(VHalvekSMap& battle, int listWidth);

  void addListRow(std::string_view name, BitmapPtr icon, std::function<void()> action);

 private:
  double scrollOffset() const override { return content_->y; }
};

}  // namespace varnel
