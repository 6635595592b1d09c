#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/display/v_sprite.h"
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

  int selectIndex() const;
  void setSelectIndex(int index);
  std::optional<std::string> value() const;
  void setValue(std::string_view value);
  std::optional<std::string> label() const;
  void setLabel(std::string_view label);
};

}  // namespace varnel
