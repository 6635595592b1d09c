/*
 * Fills a window with a notice on the engine, its version and where to read more, all from the
 * constants below; kVersion feeds both the notice and the banner, so the two cannot disagree.
 */
#include <fmt/format.h>

#include "game/windows/pieces/engine_notice.h"
#include "game/windows/v_halvek_window.h"

namespace varnel {
namespace {

constexpr std::string_view kVersion = "0.1.2";
constexpr std::string_view kAddress = "https://example.org/varnel";
constexpr std::string_view kAppeal =
    "如果您想了解更多关于该游戏引擎的最新信息以及该游戏引擎的使用方法，\n"
    "欢迎光临作者的官方博客：\n";

constexpr Rect kTextPanel{15, 15, 750, 300};
constexpr double kLinkY = 250;
constexpr Point kBanner{450, 430};

}  // namespace

void VHalvekWindow::libExplanation() {
  coverStage();
  for (const Rect& panel : {kStage, kTextPanel}) setBox(panel);
  addEngineNotice(game, *this, kVersion, kAppeal, kAddress, kLinkY);
  addLabel(*this, fmt::format("VarnelForGameProgramming{}", kVersion), kBanner, TextStyle::bold(18));
  addCloseButton();
}

}  // namespace varnel
