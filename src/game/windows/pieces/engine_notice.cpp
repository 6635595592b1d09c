#include "game/windows/pieces/engine_notice.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/widgets/v_label.h"

namespace varnel {
namespace {

constexpr Point kText{50, 50};
constexpr double kTextWidth = 700;
constexpr TextStyle kStyle = TextStyle::bold(25);

/// How far down the lines of the text reach that show anything. A line break at its end adds an empty line, which the
/// link may take.
double shownHeight(std::string_view text) {
  VLabel lines;
  lines.setWordWrap(true);
  lines.setWidth(kTextWidth);
  lines.setHtmlText(kStyle.html(text.substr(0, text.find_last_not_of('\n') + 1)));
  return lines.height();
}

}  // namespace

void addEngineNotice(VHalvekObject& game, Container& screen, std::string_view version, std::string_view appeal,
                     std::string_view address, double linkY) {
  const std::string text = fmt::format(
      "VarnelForGameProgramming，简称varnel，\n"
      "是一款游戏引擎，目前您正在玩的游戏由该引擎的{}版本制作完成。\n\n{}",
      version, appeal);
  addLabel(screen, text, kText, kStyle, kTextWidth);
  // Where the text runs further down than the screen allows for, the link follows it rather than covering it.
  const double y = std::max(linkY, kText.y + shownHeight(text));
  addLabel(screen, fmt::format("<u><a href='event:{0}'>{0}</a></u>", address), {kText.x, y}, kStyle)
      ->addEventListener(Event::LINK, [&host = game.global.host](const Event& link) { host.openLink(link.text); });
}

}  // namespace varnel
