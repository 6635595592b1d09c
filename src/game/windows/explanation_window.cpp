/*
 * Loads the explanation text from a file and shows it once it has arrived. libGameExplanation()
 * only starts the load; the window's contents are built in loadGameExplanationOver() when COMPLETE
 * fires. A failed load is logged and closes the window.
 */
#include <fmt/format.h>

#include "engine/loading/v_url_loader.h"
#include "game/windows/v_halvek_window.h"

namespace varnel {
namespace {

constexpr std::string_view kFile = "initialization/g.vf";

constexpr Rect kTextPanel{15, 15, 750, 400};
constexpr Point kText{50, 50};
constexpr double kTextWidth = 700;

// Drops the carriage returns that stand directly before a line feed, even several in a row; one
// elsewhere in a line stays.
std::string withPlainLineEnds(std::string_view text) {
  std::string plain;
  for (const char character : text) {
    while (character == '\n' && plain.ends_with('\r')) plain.pop_back();
    plain += character;
  }
  return plain;
}

}  // namespace

void VHalvekWindow::libGameExplanation() {
  const auto loader = std::make_shared<VURLLoader>(game.global);
  // Refers to the loader's text rather than capturing the loader, which would then keep itself
  // alive through its own listener.
  loader->addEventListener(Event::COMPLETE, weakly(*this, [&text = loader->data](VHalvekWindow& window) {
                             window.loadGameExplanationOver(text);
                           }));
  loader->addEventListener(Event::IO_ERROR, weakly(*this, [](VHalvekWindow& window, const Event& failure) {
                             window.game.global.log.error(fmt::format("{}: {}", kFile, failure.text));
                             window.close();
                           }));
  loader->load(std::string(kFile));
}

void VHalvekWindow::loadGameExplanationOver(std::string_view text) {
  coverStage();
  for (const Rect& panel : {kStage, kTextPanel}) setBox(panel);
  addLabel(*this, withPlainLineEnds(withoutByteOrderMark(text)), kText, TextStyle::bold(18), kTextWidth);
  addCloseButton();
}

}  // namespace varnel
