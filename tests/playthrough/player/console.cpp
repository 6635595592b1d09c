/*
 * Runs the hosted program and plays its pointer. Time passes in tick(), and waitFor() alternates a
 * check with a tick until the check holds or patience runs out. Taps end with a tick, so the
 * program can answer them.
 */
#include "playthrough/player/console.h"

#include <stdexcept>

#include <fmt/format.h>

#include "game/windows/v_halvek_window.h"

namespace varnel::playthrough {
namespace {

// With 4500 ticks to five minutes, a tick is a fifteenth of a second and a frame a sixtieth.
constexpr int kFramesPerTick = 4;
/// Five minutes of play.
constexpr int kPatienceTicks = 4500;

bool isAttached(const std::shared_ptr<DisplayObject>& object) { return object && object->parent(); }

}  // namespace

Console::Console(const Launch& launch, std::uint64_t seed) : host_(seed) {
  host_.log = Log([this](std::string_view line) { errors_.emplace_back(line); });
  application_.emplace(host_, launch);
}

void Console::tick() {
  for (int frame = 0; frame < kFramesPerTick; ++frame) {
    host_.runFrames(1);
    if (afterFrame) afterFrame();
  }
}

void Console::waitFor(std::string_view what, const std::function<bool()>& done) {
  for (int ticks = 0; ticks < kPatienceTicks; ++ticks) {
    // Checked before the tick, so what already holds costs no time.
    if (done()) return;
    tick();
  }
  std::string account = fmt::format("waited in vain for {}; the screen shows:", what);
  for (const ShownText& shown : host_.stage().shownTexts()) account += fmt::format(" [{}]", shown.text);
  for (const std::string& line : errors_) account += "\n" + line;
  throw std::runtime_error(account);
}

bool Console::showsSpeech() { return isAttached(state().talkLayer.lock()); }

bool Console::showsWindow() { return isAttached(state().window.lock()); }

void Console::tap(Point point) {
  host_.tap(point);
  tick();
}

void Console::tapText(std::string_view text) {
  waitFor(text, [&] { return shows(text); });
  // No tick passes between the wait and this lookup, so the text is still there.
  tap(middleOf(*findText(text)));
}

}  // namespace varnel::playthrough
