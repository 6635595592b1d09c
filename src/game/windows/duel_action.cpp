/*
 * Plays one action of a duel as a chain of poses, sounds and waits. play() picks the chain: a
 * single pose, a fall, or a blow that runs through swing() and strike(), with windUp() ahead of it
 * when it is fatal. strike() passes on to guard(), dodge() or the target's hurt pose. A chain
 * closes with endAction(), except for a push, which is handed to move2(). Later steps capture the
 * action by value and look the figures up again by slot, since they run after the call that set
 * them up has returned.
 */
#include "game/windows/duel_action.h"

namespace varnel {
namespace {

constexpr int kSwingTicksPerFrame = 1;
/// A blow leaves both figures at this pace, also in fast play.
constexpr int kTicksPerFrame = 3;

constexpr int kWindUpTicks = 40;
constexpr int kDodgeTicks = 50;
constexpr int kFallTicks = 100;

constexpr int kLeapTiles = 2;
constexpr int kPushSpeed = 4;

/// 1 when the figure's back is to the right, else -1.
int backwards(const VHalvekCharacterS& figure) { return figure.direction == Heading::Left ? 1 : -1; }

// Relies on headings being numbered in turning order, so that two steps on faces back. The sum may
// pass the last heading and goes to headingOf() as it is.
Heading opposite(Heading heading) { return headingOf(static_cast<int>(heading) + 2); }

void jump(VHalvekCharacterS& figure, int tiles) { figure.placeAt(figure.xy() + VCoordinate{tiles, 0} * kTileSize); }

// Ends the action by the clock, so it does not depend on a pose being played to its end.
void endAfterTicks(VHalvekSingled& duel, int ticks) {
  duel.game.global.manager.wait(ticks, duel.then(&VHalvekSingled::endAction));
}

void playPose(VHalvekSingled& duel, VHalvekCharacterS& figure, UnitPose pose,
              VHalvekSingled::Step next = &VHalvekSingled::endAction) {
  figure.setAction(pose);
  figure.afterPose(duel.then(std::move(next)));
}

void guard(VHalvekSingled& duel, const DuelAction& action) {
  // The target blocks towards the attacker whatever its own direction: an attacker facing left is
  // met with a block to the right.
  const UnitPose facingTheBlow = UnitPose::BLOCK_DOWN + opposite(duel.getChara(action.nowChara)->direction);
  duel.game.sound.play("Se30");
  playPose(duel, *duel.getChara(action.targetChara), facingTheBlow, [action](VHalvekSingled& panel) {
    VHalvekCharacterS& target = *panel.getChara(action.targetChara);
    if (action.nowMode == DuelMode::ATKBLOCKMOVE) {
      panel.move2(target, backwards(target), kPushSpeed);
    } else {
      panel.endAction();
    }
  });
}

/// The target steps back, or leaps past the attacker and turns round.
void dodge(VHalvekSingled& duel, VHalvekCharacterS& target, bool leaps) {
  duel.game.sound.play("Se07");
  // For a target facing left, backwards() is 1: it steps one tile to the right, or leaps -2 tiles,
  // which is two to the left.
  jump(target, leaps ? -kLeapTiles * backwards(target) : backwards(target));
  if (leaps) target.setAction(target.direction == Heading::Left ? UnitPose::MOVE_RIGHT : UnitPose::MOVE_LEFT);
  endAfterTicks(duel, kDodgeTicks);
}

void strike(VHalvekSingled& duel, const DuelAction& action) {
  VHalvekCharacterS& attacker = *duel.getChara(action.nowChara);
  VHalvekCharacterS& target = *duel.getChara(action.targetChara);
  // Takes back the single tick per frame that swing() gave the attacker; from the moment of
  // contact both figures run at 3.
  attacker.runspeed = target.runspeed = kTicksPerFrame;
  attacker.setAction(UnitPose::DOWN + attacker.direction);

  switch (action.nowMode) {
    case DuelMode::ATKBLOCK:
    case DuelMode::ATKBLOCKMOVE: return guard(duel, action);
    case DuelMode::ATKDODGE:
    case DuelMode::ATKDODGE2: return dodge(duel, target, action.nowMode == DuelMode::ATKDODGE2);
    // Plain and fatal hits differ here only in their sound; the fatal one has already had its
    // wind-up.
    default:
      duel.game.sound.play(action.nowMode == DuelMode::ATKHERTFATAL ? "Se36" : "Se35");
      return playPose(duel, target, UnitPose::HERT);
  }
}

void swing(VHalvekSingled& duel, const DuelAction& action) {
  VHalvekCharacterS& attacker = *duel.getChara(action.nowChara);
  attacker.runspeed = kSwingTicksPerFrame;
  // The target reacts only after the attacker's pose has played, because strike() is the next step
  // and not a direct call.
  playPose(duel, attacker, UnitPose::ATK_DOWN + attacker.direction,
           [action](VHalvekSingled& panel) { strike(panel, action); });
}

void windUp(VHalvekSingled& duel, const DuelAction& action) {
  VHalvekCharacterS& attacker = *duel.getChara(action.nowChara);
  attacker.setAction(UnitPose::ATKPREPARE_DOWN + attacker.direction);
  attacker.action_mode = ActionMode::MODE_BREAKOUT;
  duel.game.sound.play("Se33");
  duel.game.global.manager.wait(kWindUpTicks, duel.then([action](VHalvekSingled& panel) {
    // The mode set for the wind-up must be taken back before the swing, or it would last beyond
    // the 40 ticks.
    panel.getChara(action.nowChara)->action_mode = ActionMode::MODE_NONE;
    swing(panel, action);
  }));
}

void fall(VHalvekSingled& duel, VHalvekCharacterS& figure) {
  figure.action_mode = ActionMode::MODE_STOP;
  figure.setAction(UnitPose::KILLED);
  duel.game.sound.play("Se38");
  // A timer ends the fall, not the pose, which is why watchesActor() leaves KILLED out. The two
  // must change together.
  endAfterTicks(duel, kFallTicks);
}

}  // namespace

void DuelAction::play(VHalvekSingled& duel) const {
  VHalvekCharacterS& actor = *duel.getChara(nowChara);
  switch (nowMode) {
    case DuelMode::ATKPREPARE:
      duel.game.sound.play("Se06");
      return playPose(duel, actor, UnitPose::ATKPREPARE_DOWN + actor.direction);
    case DuelMode::BLOCK:
      duel.game.sound.play("Se06");
      return playPose(duel, actor, UnitPose::BLOCK_DOWN + actor.direction);
    case DuelMode::PANT: return playPose(duel, actor, UnitPose::PANT);
    case DuelMode::KILLED: return fall(duel, actor);
    case DuelMode::ATKHERTFATAL: return windUp(duel, *this);
    // Takes all remaining blows. A mode added to the enum without a case here would be played as a
    // blow too, and would need a target.
    default: return swing(duel, *this);
  }
}

}  // namespace varnel
