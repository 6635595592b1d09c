/*
 * Shows a text in a box at the middle of the stage and closes it on a tap or after some ticks.
 * showNotice() is the form that waits for a tap and does not resume the script.
 */
#include <cmath>

#include "engine/core/v_string.h"
#include "game/windows/v_halvek_window.h"

namespace varnel {
namespace {

constexpr double kTextWidth = 400;
constexpr double kMargin = 10;

}  // namespace

void VHalvekWindow::setMsg(std::string_view text, bool resumes, int ticks) {
  coverStage();
  setBox(kStage);

  const auto label =
      addLabel(*this, VString::withLineBreaks(text), {}, TextStyle::bold(TextStyle::kDefaultSize), kTextWidth);
  const double height = label->height();
  // The label can be placed only now, because its height depends on how the text wraps at the
  // fixed width.
  label->moveTo({(kStage.width - kTextWidth) / 2, std::trunc((kStage.height - height) / 2)});
  setBox(Rect{label->x, label->y, kTextWidth, height}.grown(kMargin));

  if (ticks <= 0) {
    addEventListener(Event::POINTER_UP, [this, resumes] { close(resumes); });
    return;
  }
  // The script is resumed even if something else has closed the window by then.
  game.global.manager.wait(ticks,
                           [remove = weakly(*this, &VHalvekWindow::removeFromParent), resumes, &script = game.script] {
                             // The window goes first, so the script does not run on with the
                             // message still on its layer.
                             remove();
                             if (resumes) script.analysis();
                           });
}

void showNotice(VHalvekObject& game, std::string_view text) {
  openWindow(game, &VHalvekWindow::setMsg, text, false, 0);
}

}  // namespace varnel
