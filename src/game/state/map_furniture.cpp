/*
 * Builds the buttons and the frame counter that maps have in common. A tap on a side button first
 * asks `awake`, then opens the button's screen or puts the quit question in front of the script.
 */
#include "game/state/map_furniture.h"

#include <utility>

#include "engine/display/v_filter.h"

namespace varnel {
namespace {

constexpr double kColumnX = 755;
constexpr double kReadoutPeriodMs = 1000;

/// If the player says no, the script goes on with whatever was pending.
void askToQuit(VScript& script) {
  // Answer 0 is the first choice and closes the game; any other skips to `endif`.
  script.putInFront({"HalvekTalk.select(1.关闭游戏,2.继续游戏);", "if(@select==0);", "HalvekGame.close();", "endif;"},
                    SourcePlace::of("the quit question"));
  script.analysis();
}

}  // namespace

std::shared_ptr<VButton> addSideButton(VHalvekObject& game, VSprite& menuLayer, std::string_view picture, double y) {
  auto button = menuLayer.add<VButton>(game.pictures.img(picture));
  button->moveTo({kColumnX, y});
  VFilter::setFilter(*button, VFilter::SUN);
  return button;
}

void addSideButtons(VHalvekObject& game, VSprite& menuLayer, std::span<const SideButton> buttons,
                    const std::function<bool()>& awake) {
  for (const SideButton& button : buttons) {
    // `show` and `awake` are copied into the listener, but `game` is held by reference and must
    // outlive the button.
    addSideButton(game, menuLayer, button.picture, button.y)
        ->addEventListener(Event::POINTER_UP, [&game, awake, show = button.show] {
          if (!awake()) return;
          show ? (game.screens.*show)() : askToQuit(game.script);
        });
  }
}

void FrameRateLabel::countFrame(double nowMs) {
  ++frames_;
  // The count is not scaled, so a late readout includes the extra frames.
  if (nowMs - lastReadoutMs_ < kReadoutPeriodMs) return;
  setHtmlText(TextStyle::bold(TextStyle::kDefaultSize).html(std::to_string(std::exchange(frames_, 0))));
  lastReadoutMs_ = nowMs;
}

}  // namespace varnel
