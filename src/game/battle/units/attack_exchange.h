#pragma once

#include <memory>
#include <vector>

namespace varnel {

class VHalvekCharacterS;
class VHalvekSMap;

/// One unit's part in a physical exchange: its strikes as the attacker, or its one counter-strike as the target.
class AttackExchange {
 public:
  explicit AttackExchange(VHalvekCharacterS& unit) : unit_(unit) {}

  /// Decides how often the unit strikes its target and whether its skill fires, and allows the target one counter.
  void setAttackNumber();
  /// Starts the next strike, after the skill's cut-in if that is due.
  void attackCalculate();
  /// Follows every animation step of the unit.
  void toAttackTargets();

 private:
  void toAttackStart();
  void windUp();
  void landBlows(VHalvekSMap& battle, VHalvekCharacterS& target);
  void toAttackTarget(VHalvekSMap& battle, VHalvekCharacterS& victim);
  void attackOver();
  /// Whether the target has a counter-strike left, and is fit to use it.
  static bool mayCounter(const VHalvekCharacterS& target);
  void releaseVictims();
  void endExchange();

  VHalvekCharacterS& unit_;
  int attackNumber_ = 0;
  int attackIndex_ = 0;
  bool isCounter_ = false;
  bool cutInDue_ = false;
  /// A unit that has struck back stays in the state "attack", so the state does not tell whether blows may land.
  bool swinging_ = false;
  bool critical_ = false;
  int windUpSteps_ = 0;
  std::vector<std::weak_ptr<VHalvekCharacterS>> victims_;
};

}  // namespace varnel
