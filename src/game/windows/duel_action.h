#pragma once

#include "game/windows/v_halvek_singled.h"

namespace varnel {

enum class DuelMode {
  ATKPREPARE,
  BLOCK,
  PANT,
  KILLED,
  ATKBLOCK,
  ATKBLOCKMOVE,
  ATKHERT,
  ATKHERTFATAL,
  ATKDODGE,
  ATKDODGE2
};

/// A pose that one figure of a duel takes, or a blow at another and how that one takes it.
struct DuelAction {
  DuelMode nowMode;
  /// The slots of the figure that acts and of its target.
  int nowChara = 0;
  int targetChara = 0;

  bool hasTarget() const { return nowMode >= DuelMode::ATKBLOCK; }
  /// Whether the action lasts until a pose of that figure has played, which a hidden figure never does.
  bool watchesActor() const { return nowMode != DuelMode::KILLED; }
  bool watchesTarget() const { return hasTarget() && nowMode < DuelMode::ATKDODGE; }

  /// Plays the action, and then ends the one that the duel has begun. The slots must hold figures.
  void play(VHalvekSingled& duel) const;
};

}  // namespace varnel
