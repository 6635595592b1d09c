#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/v_bitmap.h"
#include "engine/display/v_sprite.h"
#include "engine/widgets/v_button.h"

namespace varnel {

class VRadio;

/// One option of a `VRadio`: a picture while it is checked, a button while it is not.
class VRadioChild : public VSprite {
 public:
  VRadioChild(std::string optionValue, std::shared_ptr<VBitmap> picture, std::shared_ptr<VButton> button);

  const std::string value;

  bool checked() const;
  /// Checking makes the group dispatch `VEvent::CHANGE_VALUE`, also when the option was checked before.
  void setChecked(bool checked);

 private:
  VRadio* group() const;

  const std::shared_ptr<VBitmap> picture_;
  const std::shared_ptr<VButton> button_;
  bool checked_ = false;
};

/// Options of which the player checks one.
class VRadio : public VSprite {
 public:
  /// Makes an option and adds it. A missing picture or button is a plain square.
  void setChildRadio(std::string value, VCoordinate at, std::shared_ptr<VBitmap> picture = nullptr,
                     std::shared_ptr<VButton> button = nullptr);
  void push(std::shared_ptr<VRadioChild> option);

  std::optional<std::string> value() const;
  /// Checks every option of that value and unchecks the others.
  void setValue(std::string value);

 private:
  std::vector<std::shared_ptr<VRadioChild>> options_;
};

}  // namespace varnel
