/*
 * Plays strategy strips over the map. `VHalvekMeff` fixes its list of affected units when it is
 * built, applies a `StrategyOutcome` to each of them on the strategy's frame, and on its last
 * frame hands control back to the caster's cast. `VHalvekMeffShow` only plays its strip and then
 * calls back.
 */
#include "game/battle/units/v_halvek_meff.h"

#include <utility>

#include "game/battle/flow/v_halvek_smap.h"
#include "game/battle/rules/v_halvek_calculate.h"
#include "game/battle/units/strategy_outcome.h"

namespace varnel {
namespace {

/// One row that is never empty, so that an effect without a strip still ends.
FrameTable stripFrames(Pictures& pictures, const StrategyEntry& strategy) {
  std::vector<BitmapPtr> frames = VImage::divideColumn(pictures.meff(strategy.img), strategy.num);
  if (frames.empty()) frames.emplace_back();
  return {std::move(frames)};
}

bool isOnLastFrame(const VAnimation& animation) { return animation.currentframe == animation.currentframeCount - 1; }

}  // namespace

// `strategy_` must stay declared before `animation_`, which is cut from the member after the
// parameter has been moved away.
VHalvekMeff::VHalvekMeff(const VHalvekSMap& battle, StrategyEntry strategy, UnitPtr caster, UnitPtr mainTarget)
    : strategy_(std::move(strategy)),
      caster_(std::move(caster)),
      mainTarget_(std::move(mainTarget)),
      animation_(stripFrames(battle.game.pictures, strategy_)) {
  animation_.run(VAnimation::POSITIVE);

  // The frame stands centred over the target's picture, and on its lower edge.
  const PixelRect size = frame() ? frame()->rect() : PixelRect{};
  // A frame of 64 by 80 over a picture of 48 by 48 gives (-8, -32).
  const Point alignment{(mainTarget_->width() - size.width) / 2, mainTarget_->height() - size.height};
  for (const VCoordinate offset : strategy_.att) {
    // Tiles where no fighter of the wanted side is found are passed over.
    UnitPtr unit = battle.fighterOn(mainTarget_->location() + offset, caster_->belong, turnsOnOpponents(strategy_));
    if (!unit) continue;
    area_.push_back({std::move(unit), mainTarget_->xy() + VCoordinate::of(alignment + (offset * kTileSize).point())});
  }
}

void VHalvekMeff::onFrame(VHalvekSMap& battle) {
  animation_.run(VAnimation::POSITIVE);
  if (animation_.currentframe != strategy_.at) return;
  for (const Affected& affected : area_) {
    StrategyOutcome{battle, strategy_, *caster_, *affected.unit, affected.unit == mainTarget_}.apply();
  }
}

void VHalvekMeff::checkOver(VHalvekSMap& battle) {
  if (!isOnLastFrame(animation_)) return;
  // Emptied before `strategyOver`, so that an effect started from there is not cleared.
  battle.scene.meff = nullptr;
  for (const Affected& affected : area_) affected.unit->takeRestingPose();
  caster_->cast.strategyOver();
}

VHalvekMeffShow::VHalvekMeffShow(Pictures& pictures, Point at, const StrategyEntry& strategy,
                                 std::function<void()> ended)
    : animation_(stripFrames(pictures, strategy)), ended_(std::move(ended)) {
  moveTo(at);
  animation_.run(VAnimation::POSITIVE);
  bitmapData = animation_.dataBMP;
}

void VHalvekMeffShow::onFrame(VHalvekSMap& battle) {
  // Tested before stepping, so the last frame stays up for a tick of its own before the strip
  // leaves the list.
  if (isOnLastFrame(animation_)) {
    std::erase(battle.scene.meffShowList, shared(*this));
    if (ended_) ended_();
    return;
  }
  animation_.run(VAnimation::POSITIVE);
  bitmapData = animation_.dataBMP;
}

}  // namespace varnel
