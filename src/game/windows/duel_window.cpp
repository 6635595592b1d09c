/*
 * Puts a duel panel into a window and finds that window again on the script layer.
 * findDuelWindow() recognises it by the panel noted in windowSingled_, not by its name.
 */
#include "game/windows/v_halvek_window.h"

namespace varnel {
namespace {

constexpr Rect kPanel{100, 50, VHalvekSingled::kSize.width, VHalvekSingled::kSize.height};

}  // namespace

void VHalvekWindow::singled(const VHalvekSingled::Officers& officers) {
  coverStage();
  name = "singled";
  const auto panel = add<VHalvekSingled>(game, officers);
  panel->moveTo(kPanel.origin());
  windowSingled_ = panel;
  setBox(kPanel);
}

std::shared_ptr<VHalvekWindow> findDuelWindow(const VHalvekObject& game) {
  std::shared_ptr<VHalvekWindow> frontmost;
  for (const auto& child : game.script.scriptLayer->children()) {
    const auto window = std::dynamic_pointer_cast<VHalvekWindow>(child);
    // Each match replaces the one before, so the last child wins; null means no duel is open.
    if (window && window->windowSingled()) frontmost = window;
  }
  return frontmost;
}

}  // namespace varnel
