#include "game/state/map_furniture.h"

#include <utility>

#include "engine/display/v_filter.h"

namespace varnel {
namespace {

constexpr double kColumnX = 755;
constexpr double kReadoutPeriodMs = 1000;

}  // namespace

std::shared_ptr<VButton> addSideButton(VHalvekObject& game, VSprite& menuLayer, std::string_view picture, double y) {
  auto button = menuLayer.add<VButton>(game.pictures.img(picture));
  button->moveTo({kColumnX, y});
  VFilter::setFilter(*button, VFilter::SUN);
  return button;
}

void askToQuit(VScript& script) {
  script.putInFront({"HalvekTalk.select(1.关闭游戏,2.继续游戏);", "if(@select==0);", "HalvekGame.close();", "endif;"});
  script.analysis();
}

void FrameRateLabel::countFrame(double nowMs) {
  ++frames_;
  if (nowMs - lastReadoutMs_ < kReadoutPeriodMs) return;
  setHtmlText(TextStyle::bold(TextStyle::kDefaultSize).html(std::to_string(std::exchange(frames_, 0))));
  lastReadoutMs_ = nowMs;
}

}  // namespace varnel
