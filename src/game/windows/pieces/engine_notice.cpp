#include "game/windows/pieces/engine_notice.h"

#include <fmt/format.h>

#include "engine/widgets/v_label.h"

namespace varnel {
namespace {

constexpr Point kText{50, 50};
constexpr double kTextWidth = 700;
constexpr TextStyle kStyle = TextStyle::bold(25);

}  // namespace

void addEngineNotice(VHalvekObject& game, Container& screen, std::string_view version, std::string_view appeal,
                     std::string_view address, double linkY) {
  const std::string text = fmt::format(
      "VarnelForGameProgramming，简称varnel，\n"
      "是一款游戏引擎，目前您正在玩的游戏由该引擎的{}版本制作完成。\n\n{}",
      version, appeal);
  addLabel(screen, text, kText, kStyle, kTextWidth);
  addLabel(screen, fmt::format("<u><a href='event:{0}'>{0}</a></u>", address), {kText.x, linkY}, kStyle)
      ->addEventListener(Event::LINK, [&host = game.global.host](const Event& link) { host.openLink(link.text); });
}

}  // namespace varnel
