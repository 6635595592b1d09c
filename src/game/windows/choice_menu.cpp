/*
 * Offers a list of options centred on the stage and hands the choice to the script. The
 * constructor lays out one row per option and sizes the box to fit them. Pointer moves shift the
 * highlight; a release on a row stores its index, removes the mask and the menu, and resumes the
 * script. Both handlers find the row through rowUnderPointer().
 */
#include "game/windows/choice_menu.h"

#include <algorithm>
#include <cmath>

#include "engine/display/v_bitmap.h"
#include "engine/widgets/v_label.h"
#include "game/windows/stage_mask.h"

namespace varnel {
namespace {

constexpr double kRowHeight = 34;
constexpr double kLeastRowWidth = 115;
constexpr double kMargin = 10;

}  // namespace

void ChoiceMenu::show(VHalvekObject& game, const std::vector<std::string>& options) {
  VSprite& layer = *game.script.scriptLayer;
  // The mask is made while the arguments are evaluated, so it exists before the menu joins the
  // layer.
  layer.add<ChoiceMenu>(game, options, addStageMask(game.script, layer));
}

ChoiceMenu::ChoiceMenu(VHalvekObject& game, const std::vector<std::string>& options,
                       const std::shared_ptr<VSprite>& stageMask)
    : script_(game.script), stageMask_(stageMask) {
  // Added ahead of the labels to lie behind them, though its bitmap can be made only once they
  // have been measured.
  const auto background = add<VBitmap>();
  highlight_ = add<VShape>();

  double rowWidth = kLeastRowWidth;
  double top = kMargin;
  for (const std::string& option : options) {
    const auto label = addLabel(*this, option, {kMargin, top}, TextStyle::bold(15));
    label->y = std::trunc(top + (kRowHeight - label->height()) / 2);
    rowWidth = std::max(rowWidth, std::trunc(label->width()));
    top += kRowHeight;
  }
  // Three short options give a width of 115 + 20 = 135 and a height of 10 + 3 * 34 + 10 = 122.
  size_ = {rowWidth + 2 * kMargin, top + kMargin};
  background->bitmapData = game.getBoxBitmapData(toInteger(size_.width), toInteger(size_.height));
  VDisplay::drawRoundRect(highlight_->graphics, {kMargin, 0, rowWidth, kRowHeight}, Ink::filled(0x000000, 0.7));
  highlight_->visible = false;
  setXy(VCoordinate::of({(kStage.width - size_.width) / 2, (kStage.height - size_.height) / 2}));

  addEventListener(Event::POINTER_MOVE, [this] { onMove(); });
  addEventListener(Event::POINTER_UP, [this] { onUp(); });
}

// The rows stop answering a margin's width short of their right and lower ends.
std::optional<int> ChoiceMenu::rowUnderPointer() const {
  const Point at = script_.global.stage.pointerIn(*this);
  if (at.x < kMargin || at.y < kMargin || at.x > size_.width - 2 * kMargin || at.y > size_.height - 2 * kMargin)
    return std::nullopt;
  // The limits above keep the row in range: with three rows, y ends at 122 - 20 = 102, and 92 / 34
  // stays below 3.
  return toInteger((at.y - kMargin) / kRowHeight);
}

void ChoiceMenu::onMove() {
  const std::optional<int> row = rowUnderPointer();
  highlight_->visible = row.has_value();
  highlight_->y = kMargin + kRowHeight * row.value_or(0);
}

void ChoiceMenu::onUp() {
  const std::optional<int> row = rowUnderPointer();
  // A release counts only if an earlier move has lit a row.
  if (!highlight_->visible || !row) return;
  // Both variables must be set before analysis() lets the script go on and read them.
  script_.setVariable("select", std::to_string(*row));
  script_.setVariable("param_select", std::to_string(*row));
  if (const auto mask = stageMask_.lock()) mask->removeFromParent();
  removeFromParent();
  script_.analysis();
}

}  // namespace varnel
