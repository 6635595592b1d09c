/*
 * Shows the cut-in for a fired skill. `announce` puts it in the scene, and the unit's action
 * resumes only when the cut-in's animation completes.
 */
#include "game/battle/units/v_halvek_skill.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/v_event.h"
#include "game/battle/flow/v_halvek_smap.h"

namespace varnel {
namespace {

constexpr int kFrames = 12;
constexpr Point kPlace{0, 100};

}  // namespace

void VHalvekSkill::announce(VHalvekSMap& battle, VHalvekCharacterS& unit,
                            std::function<void(VHalvekCharacterS&)> then) {
  battle.setDetails(fmt::format("{}特技[{}]发动", unit.member->name, unit.skill().name));
  battle.scene.skill = std::make_shared<VHalvekSkill>(battle.game.pictures);
  const auto goOn = [next = weakly(unit, std::move(then))](VHalvekSMap& field) {
    // Cleared first, so that a further skill announced from `next` keeps its place in the scene.
    field.scene.skill = nullptr;
    next();
  };
  battle.scene.skill->animation_.addEventListener(VEvent::ANIMATION_COMPLETE, weakly(battle, goOn));
}

VHalvekSkill::VHalvekSkill(Pictures& pictures)
    : animation_(VImage::divideByCopyPixels(pictures.stage("skillview"), 1, kFrames)) {
  moveTo(kPlace);
  // Gives the cut-in its first picture before the first tick.
  onFrame();
}

void VHalvekSkill::onFrame() {
  animation_.run(VAnimation::POSITIVE);
  bitmapData = animation_.dataBMP;
}

}  // namespace varnel
