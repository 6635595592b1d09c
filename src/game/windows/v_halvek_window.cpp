/*
 * Builds the parts that the window's screens share: the dimmed stage, the close button and centred
 * framed buttons. Both ready-made buttons end in `close`, which resumes the script only if asked.
 */
#include "game/windows/v_halvek_window.h"

namespace varnel {
namespace {

constexpr Point kCloseButton{740, 10};
constexpr double kCloseButtonAlpha = 0.6;
constexpr Size kReturnButton{200, 40};
constexpr double kReturnButtonY = 400;

}  // namespace

void VHalvekWindow::coverStage(double alpha) {
  dimStage(*this, alpha);
  game.window = shared(*this);
}

void VHalvekWindow::addCloseButton(bool resumes) {
  const auto button = std::make_shared<VButton>(game.pictures.img("close2"));
  button->alpha = kCloseButtonAlpha;
  addButton(*this, button, kCloseButton, [this, resumes] { close(resumes); });
}

// The left edge is half the width left over: a 200 wide button on an 800 wide stage would start at
// 300.
void VHalvekWindow::addFramedButton(std::string_view label, Size size, double y, Listener released) {
  const BitmapPtr face = game.getBoxBitmapData(toInteger(size.width), toInteger(size.height));
  addButton(*this, labelledButton(label, face), {(kStage.width - size.width) / 2, y}, std::move(released));
}

void VHalvekWindow::addReturnButton() {
  addFramedButton("返回游戏", kReturnButton, kReturnButtonY, [this] { close(); });
}

// Once removed, this window may be gone, so no member may be used after that; `resumes`, a
// parameter, stays valid.
void VHalvekWindow::close(bool resumes) {
  VScript& script = game.script;  // The script layer may be this window's last owner.
  removeFromParent();
  if (resumes) script.analysis();
}

}  // namespace varnel
