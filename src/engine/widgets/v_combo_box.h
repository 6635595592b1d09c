#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/v_bitmap.h"
#include "engine/display/v_sprite.h"
#include "engine/widgets/v_label.h"
#include "engine/widgets/v_scrollbar.h"
#include "platform/display/stage.h"

namespace varnel {

/// A drop-down list. Only a pick that changes the selection dispatches `VEvent::CHANGE_VALUE`.
class VComboBox : public VSprite {
 public:
  /// A missing picture gives the plain look of that piece.
  explicit VComboBox(Stage& stage, BitmapPtr box = nullptr, BitmapPtr rowBackground = nullptr,
                     BitmapPtr button = nullptr);

  /// The size of the labels made from now on.
  int textsize = 15;

  /// The first entry becomes the selected one.
  void push(std::string label, std::string value);
  std::size_t entryCount() const { return entries_.size(); }

  int selectIndex() const;
  void setSelectIndex(int index);
  std::optional<std::string> value() const;
  void setValue(std::string_view value);
  std::optional<std::string> label() const;
  void setLabel(std::string_view label);

 private:
  struct Entry {
    std::string label;
    std::string value;
  };

  void addButton(BitmapPtr picture, double left, double right);
  void addList(int width);

  void open();
  void hover();
  void pick();
  void leave();

  void select(int index);
  void selectFirst(std::string Entry::*field, std::string_view text);
  /// Also scrolls a selected row that lies below the first four into view.
  void placeHighlight();

  bool isEntry(int index) const;
  double rowY(int row) const;
  int rowUnderPointer() const;
  std::string labelHtml(std::string_view label) const;

  Stage& stage_;
  const int rowHeight_;
  BitmapPtr rowBackground_;
  std::vector<Entry> entries_;
  int selectIndex_ = 0;

  std::shared_ptr<VLabel> selectionLabel_;
  std::shared_ptr<VSprite> rows_;
  std::shared_ptr<VBitmap> highlight_;
  std::shared_ptr<VScrollbar> list_;
};

}  // namespace varnel
