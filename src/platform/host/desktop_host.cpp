#include "platform/host/desktop_host.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "platform/host/desktop_window.h"
#include "platform/host/device_audio.h"

namespace varnel {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// After a longer stall the game goes on where it was, instead of racing to catch up.
constexpr double kLongestCatchUpMs = 100;

}  // namespace

DesktopHost::DesktopHost(bool fullscreen)
    : window_(std::make_unique<DesktopWindow>(fullscreen)), audio_(std::make_unique<DeviceAudio>(log)) {}

DesktopHost::~DesktopHost() = default;

Audio& DesktopHost::audio() { return *audio_; }

void DesktopHost::run() {
  const auto start = std::chrono::steady_clock::now();
  double stalled = 0;
  const auto clock = [&] { return Milliseconds(std::chrono::steady_clock::now() - start).count() - stalled; };

  while (!exited()) {
    // Only a frame shows anything, so the timers that fall before it can run, in their order, when it is due. A load
    // that comes back meanwhile is taken in at once, so that a script that loads one file after another is not held
    // to a file a frame.
    loop().awaitArrival(Milliseconds(nextFrame() - clock()));
    if (clock() < nextFrame()) {
      advanceTo(clock());
      continue;
    }
    stalled += std::max(0.0, clock() - nextFrame() - kLongestCatchUpMs);

    while (!exited() && window_->deliverInput(*this)) {
    }
    audio_->poll();
    advanceTo(clock());
    window_->show(stage());
  }
}

void DesktopHost::showInBrowser(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0)
    log.error(fmt::format("{}: the link cannot be opened: {}", address, SDL_GetError()));
}

}  // namespace varnel
