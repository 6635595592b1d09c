/*
 * Keeps a group of options, each showing its picture while checked and its button otherwise. A
 * release on an unchecked option does not check it directly but hands its value to the group,
 * whose `setValue` then sets every option. An option finds its group through its parent, so
 * outside a `VRadio` a release has no effect.
 */
#include "engine/widgets/v_radio.h"

#include <utility>

#include "engine/core/v_event.h"

namespace varnel {
namespace {

constexpr int kSquareSize = 20;
constexpr Rgb kCheckedColour = 0x999999;
constexpr Rgb kUpColour = 0xCCCCCC;
constexpr Rgb kOverColour = 0x333333;
constexpr Rgb kDownColour = 0x999999;

BitmapPtr square(Rgb colour) { return BitmapData::solid(kSquareSize, kSquareSize, colour); }

}  // namespace

VRadioChild::VRadioChild(std::string optionValue, std::shared_ptr<VBitmap> picture, std::shared_ptr<VButton> button)
    : value(std::move(optionValue)), picture_(std::move(picture)), button_(std::move(button)) {
  addChild(picture_);
  addChild(button_);
  // This sets the first visibility of the two pieces, and unchecking dispatches nothing.
  setChecked(false);
  addEventListener(Event::POINTER_UP, [this] {
    // A release on the option already checked stops here, so it does not repeat the change event.
    if (!checked_ && group()) group()->setValue(value);
  });
}

bool VRadioChild::checked() const { return checked_; }

void VRadioChild::setChecked(bool checked) {
  checked_ = checked;
  picture_->visible = checked;
  button_->visible = !checked;
  // The event goes out after the option's own state is complete, as listeners may read it.
  if (checked && group()) group()->dispatchEvent(VEvent(VEvent::CHANGE_VALUE));
}

// The cast gives null both without a parent and under a container of another kind.
VRadio* VRadioChild::group() const { return dynamic_cast<VRadio*>(parent()); }

void VRadio::setChildRadio(std::string value, VCoordinate at, std::shared_ptr<VBitmap> picture,
                           std::shared_ptr<VButton> button) {
  if (!picture) picture = std::make_shared<VBitmap>(square(kCheckedColour));
  if (!button) button = std::make_shared<VButton>(square(kUpColour), square(kOverColour), square(kDownColour));
  auto option = std::make_shared<VRadioChild>(std::move(value), std::move(picture), std::move(button));
  option->setXy(at);
  push(std::move(option));
}

void VRadio::push(std::shared_ptr<VRadioChild> option) {
  options_.push_back(option);
  addChild(std::move(option));
}

std::optional<std::string> VRadio::value() const {
  // The first checked option decides. When `setValue` moves the check from the third option to the
  // first, the event goes out while the third is still checked, and a listener still reads the new
  // value here.
  for (const auto& option : options_) {
    if (option->checked()) return option->value;
  }
  return std::nullopt;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a listener may change or destroy the text that was passed.
void VRadio::setValue(std::string value) {
  // A listener may add options, or destroy the group, so the walk is over a copy.
  const auto options = options_;
  // Options that share the value are all checked, and each dispatches its own event.
  for (const auto& option : options) option->setChecked(option->value == value);
}

}  // namespace varnel
