/*
 * Runs a battle unit tick by tick. `onFrame` walks first, then at the pace of `runspeed` steps the
 * animation and gives the attack, the cast and the status sign their turn. Longer actions carry on
 * through events: `walk` and `afterPose` register a callback that a later tick fires. The battle
 * is held weakly, and steps that touch it are skipped when `battle()` gives null.
 */
#include "game/battle/units/v_halvek_character_s.h"

#include <algorithm>
#include <utility>

#include "engine/core/v_event.h"
#include "game/battle/flow/v_halvek_smap.h"

namespace varnel {
namespace {

struct Pace {
  int ticksPerFrame;
  int pixelsPerTick;
};
constexpr Pace kUsualPace{3, 12};
constexpr Pace kFastPace{2, 16};

constexpr int kDoneShade = -70;
constexpr int kWindUpShade = 100;

Pace paceOf(const VScript& script) { return script.isFast() ? kFastPace : kUsualPace; }

}  // namespace

// `animation` reads `game` and `member`, which must stay declared before it in the class.
// `stride_` is taken from the script once, here, so a later change of speed does not alter it.
VHalvekCharacterS::VHalvekCharacterS(VHalvekObject& state, MemberPtr officer, Belong side, Heading heading,
                                     Command order)
    : game(state),
      member(std::move(officer)),
      belong(side),
      direction(heading),
      command(order),
      animation(cutUnitFrames(game.pictures, member->battleSheet)),
      runspeed(paceOf(game.script).ticksPerFrame),
      stride_(paceOf(game.script).pixelsPerTick) {
  setAction(UnitPose::MOVE_DOWN + direction);
}

void VHalvekCharacterS::placeAt(VCoordinate pixel) {
  setXy(pixel);
  // With the old target left in place, the next walk would first head back to it.
  tagerCoordinate = pixel;
}

std::shared_ptr<VHalvekSMap> VHalvekCharacterS::battle() const {
  auto joined = battle_.lock();
  return joined && !joined->hasEnded() ? joined : nullptr;
}

void VHalvekCharacterS::join(VHalvekSMap& battle) { battle_ = shared(battle); }

void VHalvekCharacterS::setAction(UnitPose pose) {
  selectPose(pose);
  // Rows before `HERT` come in fours, so row & 3 is the heading: `ATK_RIGHT` is 11 and gives 3,
  // `Right`. `HERT` is 20 and without this test would turn the unit down.
  if (action() < UnitPose::HERT) direction = headingOf(animation.rowIndex());
  stepAnimation(VAnimation::POSITIVE);
}

void VHalvekCharacterS::startPose(UnitPose pose) {
  selectPose(pose);
  ticks_ = 0;
}

void VHalvekCharacterS::takeRestingPose() {
  setAction((action_mode == ActionMode::MODE_STOP ? UnitPose::DOWN : UnitPose::MOVE_DOWN) + direction);
}

void VHalvekCharacterS::stop() {
  // Set first, since `takeRestingPose` picks the standing pose by it.
  action_mode = ActionMode::MODE_STOP;
  takeRestingPose();
}

void VHalvekCharacterS::finishAction() {
  targetCharacter.reset();
  skillRun = false;
  inAction = false;
  if (const auto field = battle()) ++field->actionCount;
}

void VHalvekCharacterS::returnAction() {
  selectPose(returnPose_);
  stepAnimation(VAnimation::POSITIVE);
  mode = VAnimation::POSITIVE;
}

void VHalvekCharacterS::afterPose(std::function<void()> then) {
  mode = VAnimation::POSITIVE;  // A held animation would never end.
  animation.addEventListener(VEvent::ANIMATION_COMPLETE, std::move(then), {.once = true});
}

void VHalvekCharacterS::walk(const VStarQuery::Route& route, std::function<void()> arrived) {
  path.emplace(route.begin(), route.end());
  addEventListener(VEvent::CHARACTER_MOVE_COMPLETE, std::move(arrived), {.once = true});
}

bool VHalvekCharacterS::isAwaited() const {
  return inAction || path || animation.hasEventListener(VEvent::ANIMATION_COMPLETE);
}

void VHalvekCharacterS::onFrame() {
  // An arrival or the end of a pose may run a hook that ends the battle or the duel.
  const auto keepAlive = shared_from_this();
  move();

  // Keeps a `runspeed` of zero out of the remainder below.
  const int period = std::max(runspeed, 1);
  // With a period of 3, a step at 0 leaves `ticks_` at -2; the ticks at -2 and -1 return, and the
  // one at 0 steps again. `PANIC` steps on every tick.
  if (ticks_++ % period != 0 && action() != UnitPose::PANIC) return;
  ticks_ -= period;

  stepAnimation(mode);
  attack.toAttackTargets();
  if (action_mode == ActionMode::MODE_STRATEGY_ATTACK) cast.toStrategyAttackTargets();
  carousel_.step(statusArray);
}

void VHalvekCharacterS::move() {
  if (!path) return;
  if (position() == tagerCoordinate.point()) {
    if (path->empty()) {
      // Cleared before the event, so that a listener may start a new walk without losing it here.
      path.reset();
      dispatchEvent(VEvent(VEvent::CHARACTER_MOVE_COMPLETE));
      return;
    }
    playStepSound();
    tagerCoordinate = path->front() * kTileSize;
    path->pop_front();
    if (const auto field = battle()) field->camera.centreOn(xy());
  }
  mode = VAnimation::POSITIVE;
  stepTowardsTarget();
  if (const auto field = battle()) field->aim.roadList.reset();
}

// Moves along one axis a tick and stops exactly on the target, as `move` waits for equality: with
// a stride of 12, 100 towards 105 becomes 105, not 112.
void VHalvekCharacterS::stepTowardsTarget() {
  const Point target = tagerCoordinate.point();
  if (target.x < x) {
    x = std::max(x - stride_, target.x);
    selectPose(UnitPose::MOVE_LEFT);
  } else if (target.y > y) {
    y = std::min(y + stride_, target.y);
    selectPose(UnitPose::MOVE_DOWN);
  } else if (target.y < y) {
    y = std::max(y - stride_, target.y);
    selectPose(UnitPose::MOVE_UP);
  } else {
    x = std::min(x + stride_, target.x);
    selectPose(UnitPose::MOVE_RIGHT);
  }
}

void VHalvekCharacterS::stepAnimation(VAnimation::Mode stepMode) {
  animation.run(stepMode);
  bitmapData = animation.dataBMP;
}

void VHalvekCharacterS::colorTrans(int shift) {
  if (!animation.dataBMP) return;
  // A copy, because table rows share frames: shifting the table's own picture would tint other
  // poses too, and add up with each call.
  bitmapData = animation.dataBMP->clone();
  bitmapData->shiftColours(shift);
}

void VHalvekCharacterS::tint() {
  if (action_mode == ActionMode::MODE_STOP) colorTrans(kDoneShade);
  if (action_mode == ActionMode::MODE_BREAKOUT) colorTrans(kWindUpShade);
}

void VHalvekCharacterS::playStepSound() const { game.sound.play(member->armsEntry().moveType == 0 ? "Se24" : "Se23"); }

void VHalvekCharacterS::die() {
  animation.die();
  VBitmap::die();
}

}  // namespace varnel
