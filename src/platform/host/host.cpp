/*
 * Drives the stage at a fixed frame rate on the loop's clock, with timers and tasks run up to each
 * frame before it is entered.
 */
#include "platform/host/host.h"

#include <fmt/format.h>

namespace varnel {
namespace {

constexpr double kFramesPerSecond = 60;

}  // namespace

std::tm Host::localTime() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

void Host::openLink(const std::string& address) {
  if (isWebAddress(address)) {
    showInBrowser(address);
  } else {
    log.error(fmt::format("{}: only http and https links are opened", address));
  }
}

// Worked out from the frame count, so that rounding does not add up: after 2 frames the next is
// due at 50 ms.
double Host::nextFrame() const { return static_cast<double>(framesRun_ + 1) * 1000 / kFramesPerSecond; }

void Host::advanceTo(double time) {
  while (nextFrame() <= time && !exited()) {
    loop_.runUntil(nextFrame());
    if (!exited()) pollRequests();
    ++framesRun_;
    if (!exited()) stage_->enterFrame();
    loop_.frameDone();
  }
  loop_.runUntil(time);
}

}  // namespace varnel
