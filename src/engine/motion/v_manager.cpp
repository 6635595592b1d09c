#include "engine/motion/v_manager.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace varnel {
namespace {

constexpr double kTickMs = 10;

// A callback may add an entry that finishes at once, whose callback adds another, and so on for ever. After this many
// the rest wait for the next tick, so that frames and the pointer still get their turn.
constexpr int kMaxChainedPerTick = 1000;
/// Nor may the chain take more of the callbacks' work than this in a tick, so that one whose every link runs thousands
/// of statements still lets the frames, the pointer and a request to end in within a few milliseconds.
constexpr std::uint64_t kMostChainedWorkPerTick = 20'000;

double approach(double value, double target, double speed) {
  if (value > target) return std::max(value - speed, target);
  if (value < target) return std::min(value + speed, target);
  return value;
}

}  // namespace

VManager::VManager(EventLoop& loop) : timer_(loop, kTickMs, [this] { tick(); }) {}

void VManager::wait(int ticks, Callback done) { add(Wait{ticks}, std::move(done)); }

void VManager::fadeIn(Object object, double step, Callback done) {
  fadeFromTo(std::move(object), 0, 1, step, std::move(done));
}

void VManager::fadeOut(Object object, double step, Callback done) {
  fadeFromTo(std::move(object), 1, 0, step, std::move(done));
}

void VManager::fadeTo(Object object, double target, double step, Callback done) {
  const double start = object->alpha;
  fadeFromTo(std::move(object), start, target, step, std::move(done));
}

void VManager::fadeFromTo(Object object, double start, double target, double step, Callback done) {
  object->alpha = start;
  add(Fade{std::move(object), target, step}, std::move(done));
}

void VManager::moveTo(Object object, VCoordinate target, double speed, Callback done) {
  const Point way = target.point() - object->position();
  const double angle = way.x == 0 ? std::numbers::pi / 2 : std::atan(std::abs(way.y) / std::abs(way.x));
  add(Move{std::move(object), target.point(), {speed * std::cos(angle), speed * std::sin(angle)}}, std::move(done));
}

void VManager::cancelWaits() {
  for (Entry& entry : transitionList_) {
    if (entry.transition && std::holds_alternative<Wait>(*entry.transition)) entry = {};
  }
}

void VManager::clear() { std::ranges::fill(transitionList_, Entry{}); }

bool VManager::Wait::advance() {
  if (ticksLeft <= 0) return true;
  --ticksLeft;
  return false;
}

bool VManager::Fade::advance() {
  const double next = object->alpha > target ? object->alpha - step : object->alpha + step;
  const bool getsNearer = std::abs(next - target) < std::abs(object->alpha - target);
  if (std::abs(object->alpha - target) < step || !getsNearer) {
    if (!std::isnan(target)) object->alpha = target;
    return true;
  }
  object->alpha = next;
  return false;
}

bool VManager::Move::advance() {
  const Point place = object->position();
  if ((speed.x == 0 || place.x == target.x) && (speed.y == 0 || place.y == target.y)) return true;
  const Point next{approach(place.x, target.x, speed.x), approach(place.y, target.y, speed.y)};
  const bool getsNearer = std::abs(next.x - target.x) < std::abs(place.x - target.x) ||
                          std::abs(next.y - target.y) < std::abs(place.y - target.y);
  object->moveTo(getsNearer ? next : target);
  return false;
}

void VManager::add(Transition transition, Callback done) {
  transitionList_.push_back({std::move(transition), std::move(done)});
  if (!timer_.running()) timer_.start();
}

void VManager::tick() {
  std::erase_if(transitionList_, [](const Entry& entry) { return !entry.transition; });
  if (transitionList_.empty()) timer_.stop();

  const std::size_t firstAdded = transitionList_.size();
  const auto workDone = [this] { return workDone_ ? workDone_() : 0; };
  const std::uint64_t workBefore = workDone();
  int chained = 0;
  for (std::size_t i = 0; i < transitionList_.size() && chained < kMaxChainedPerTick; ++i) {
    if (i >= firstAdded && workDone() - workBefore > kMostChainedWorkPerTick) break;
    Entry& entry = transitionList_[i];
    if (!entry.transition || !std::visit([](auto& kind) { return kind.advance(); }, *entry.transition)) continue;
    if (i >= firstAdded) ++chained;
    const Entry finished = std::exchange(entry, {});
    if (finished.done) finished.done();
  }
}

}  // namespace varnel
