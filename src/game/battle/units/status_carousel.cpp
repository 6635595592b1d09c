/*
 * Steps one counter through four quarters per status, from which both the sign and its side
 * follow.
 */
#include "game/battle/units/status_carousel.h"

namespace varnel {
namespace {

constexpr int kStepsPerStatus = 4;
constexpr int kSwing = 30;

}  // namespace

void StatusCarousel::step(const StatusArray& statuses) {
  do {
    ++quarter_;
    if (quarter_ % 2 == 0) onTheRight_ = !onTheRight_;
    // Stopping at 0 even if that status is inactive ends the loop when none is active.
    quarter_ %= kStatusCount * kStepsPerStatus;
  } while (quarter_ != 0 && !statuses[quarter_ / kStepsPerStatus].active);
}

std::string_view StatusCarousel::sign(const StatusArray& statuses) const {
  const Status& status = statuses[quarter_ / kStepsPerStatus];
  return status.active ? std::string_view(status.sign) : "";
}

int StatusCarousel::offset() const { return onTheRight_ ? kSwing : 0; }

}  // namespace varnel
