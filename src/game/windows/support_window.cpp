/*
 * Fills a window with a frame for the stage and one for the text, the engine's notice with its
 * version, appeal and link, and a return button.
 */
#include "game/windows/support_window.h"

#include "game/windows/pieces/engine_notice.h"

namespace varnel {
namespace {

constexpr std::string_view kVersion = "0.11";
constexpr std::string_view kAddress = "https://example.org/varnel/support";
constexpr std::string_view kAppeal =
    "本引擎将永远免费为大家提供更新和下载，\n"
    "如果您想表示对作者的支持的话，\n"
    "请您打开电脑体验一下由该引擎制作的一款免费的网页版游戏《白苇渡》，并点击一下广告：\n";

constexpr double kFirstDimming = 0.8;
constexpr Rect kTextPanel{15, 15, 750, 450};
constexpr double kLinkY = 300;

}  // namespace

void VHalvekWindwoSupport::show() {
  // The stage is darkened twice, here at 0.8 and again by `coverStage`.
  dimStage(*this, kFirstDimming);
  coverStage();
  for (const Rect& panel : {kStage, kTextPanel}) setBox(panel);
  addEngineNotice(game, *this, kVersion, kAppeal, kAddress, kLinkY);
  addReturnButton();
}

}  // namespace varnel
