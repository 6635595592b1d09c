/*
 * Asks whether to end the round or fight on, with one framed button for each answer.
 */
#include "game/battle/flow/v_halvek_smap_method.h"
#include "game/windows/v_halvek_window.h"

namespace varnel {
namespace {

constexpr Size kButton{200, 30};
constexpr double kEndY = 200;
constexpr double kGoOnY = 250;

}  // namespace

void VHalvekWindow::isEndRoundSelect() {
  dimStage(*this);
  addFramedButton("回合结束", kButton, kEndY, [this] {
    close();
    // The battle may be gone by now; then there is no phase to end.
    if (const auto battle = game.sMap.lock()) VHalvekSMapMethod::endOwnPhase(*battle);
  });
  addFramedButton("继续战斗", kButton, kGoOnY, [this] { close(true); });
}

}  // namespace varnel
