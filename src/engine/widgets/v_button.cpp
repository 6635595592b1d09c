/*
 * Builds the three faces of a picture button and puts a caption on each. The constructor fills
 * `faces_` and the platform's state pointers side by side, and the up state also serves as the hit
 * area. Each face has a caption object of its own, added to that face's sprite, so a change of
 * text has to be written to all three.
 */
#include "engine/widgets/v_button.h"

#include <utility>

#include <fmt/format.h>

#include "engine/display/v_bitmap.h"
#include "engine/display/v_filter.h"
#include "engine/display/v_image.h"

namespace varnel {
namespace {

constexpr Point kDerivedShift{1, 1};
constexpr double kOverBrightness = 1.5;
constexpr double kDownBrightness = 0.5;

std::shared_ptr<VSprite> plainState(BitmapPtr picture) {
  auto state = std::make_shared<VSprite>();
  state->add<VBitmap>(std::move(picture));
  return state;
}

std::shared_ptr<VSprite> derivedState(BitmapPtr up, double brightness) {
  auto state = std::make_shared<VSprite>();
  // The filter goes on the picture and not on the state sprite, so a caption added to the state
  // later keeps its own colour.
  VFilter::setBrightness(*addPicture(*state, std::move(up), kDerivedShift), brightness);
  return state;
}

std::shared_ptr<VLabel> newLabel(const std::string& html) {
  auto label = std::make_shared<VLabel>();
  label->setHtmlText(html);
  return label;
}

}  // namespace

VButton::VButton(const BitmapPtr& up, BitmapPtr over, BitmapPtr down) {
  createUpState(up);
  createOverState(std::move(over), up);
  createDownState(std::move(down), up);
  hitTestState = upState;
}

void VButton::createUpState(BitmapPtr up) { upState = faces_[Up].state = plainState(std::move(up)); }

void VButton::createOverState(BitmapPtr over, BitmapPtr up) {
  overState = faces_[Over].state = over ? plainState(std::move(over)) : derivedState(std::move(up), kOverBrightness);
}

void VButton::createDownState(BitmapPtr down, BitmapPtr up) {
  downState = faces_[Down].state = down ? plainState(std::move(down)) : derivedState(std::move(up), kDownBrightness);
}

void VButton::label(std::string_view text) {
  // Only the up label is tested, yet the loop writes to all three, so the labels handed to
  // `setLabel` must all be non-null.
  if (faces_[Up].label) {
    const std::string html = fmt::format("<font color='{}'><b>{}</b></font>", labelColor, text);
    for (const Face& face : faces_) face.label->setHtmlText(html);
    return;
  }

  const std::string html = fmt::format("<font color='{}' size = '{}'><b>{}</b></font>", labelColor, labelSize, text);
  setLabel(newLabel(html), newLabel(html), newLabel(html));
  for (const auto& [state, caption] : faces_) {
    // A state 100 wide with a caption 40 wide puts the caption at x 30.
    if (state) caption->moveTo({(state->width() - caption->width()) / 2, (state->height() - caption->height()) / 2});
  }
}

void VButton::setLabel(std::shared_ptr<VLabel> up, std::shared_ptr<VLabel> over, std::shared_ptr<VLabel> down) {
  faces_[Up].label = std::move(up);
  faces_[Over].label = std::move(over);
  faces_[Down].label = std::move(down);
  for (const auto& [state, caption] : faces_) {
    if (state) state->addChild(caption);
  }
}

void VButton::removeAllChild() {
  // The faces are emptied before the states die, so a second call finds nothing left. The null
  // checks on `state` in `label` and `setLabel` cover a button in this condition.
  for (const Face& face : std::exchange(faces_, {})) {
    if (face.state) face.state->die();
  }
  upState = overState = downState = nullptr;
}

void VButton::die() {
  removeAllChild();
  removeAllEventListener();
  releasePictures(disposeList);
}

}  // namespace varnel
