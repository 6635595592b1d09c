#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/v_bitmap.h"
#include "engine/motion/v_animation.h"
#include "game/battle/rules/battlefield.h"
#include "game/battle/units/attack_exchange.h"
#include "game/battle/units/status_carousel.h"
#include "game/battle/units/strategy_cast.h"
#include "game/battle/units/unit_pose.h"

namespace varnel {

enum class ActionMode {
  Unset,  ///< Ready, and has never been anything else.
  MODE_NONE,
  MODE_STOP,  ///< Has acted in this phase.
  MODE_ATTACK,
  MODE_BREAKOUT,  ///< Winds up for a critical blow.
  MODE_STRATEGY_ATTACK,
  MODE_PROPS,
};

/// The game's one source of random numbers, as the rules take it.
inline Draw diceOf(const VHalvekObject& game) {
  return [&host = game.global.host] { return host.random(); };
}

/// One officer's troop. It is never on the display list: whoever shows it calls `onFrame` once a game tick and copies
/// its picture. Duels and profiles make units that belong to no battle.
class VHalvekCharacterS : public VBitmap {
 public:
  VHalvekCharacterS(VHalvekObject& state, MemberPtr officer, Belong side, Heading heading,
                    Command order = COMMAND_INITIATIVE);

  VHalvekObject& game;
  const MemberPtr member;
  const Belong belong;
  /// Walking and striking do not change it.
  Heading direction;
  Command command;
  ActionMode action_mode = ActionMode::Unset;
  StatusArray statusArray = healthyStatuses();

  VAnimation animation;
  VAnimation::Mode mode = VAnimation::POSITIVE;
  /// Game ticks to an animation step.
  int runspeed;

  /// The tiles still to walk after `tagerCoordinate`. At the end of a path, even an empty one, the unit dispatches
  /// `VEvent::CHARACTER_MOVE_COMPLETE`.
  std::optional<std::deque<VCoordinate>> path;
  /// The pixel that the present step leads to.
  VCoordinate tagerCoordinate;

  /// The unit acted on or, for a unit under attack, the attacker.
  std::weak_ptr<VHalvekCharacterS> targetCharacter;
  /// The computer has chosen a strategy, which the unit casts when it arrives.
  bool aiForStrategy = false;
  /// Its special skill has fired for the present action.
  bool skillRun = false;
  /// The battle waits for this unit to finish a move, an exchange, a cast, the use of an item or its death.
  bool inAction = false;

  AttackExchange attack{*this};
  StrategyCast cast{*this};

  int index() const { return member->index; }
  /// The tile under the unit.
  VCoordinate location() const { return xy() / kTileSize; }
  /// Puts the unit on a pixel, with no step ahead of it.
  void placeAt(VCoordinate pixel);
  Combatant combatant() const { return {*member, statusArray, belong, location(), command, visible}; }
  bool isFighting() const { return combatant().isFighting(); }
  /// Whether the unit has nothing more to do in this phase.
  bool isDone() const { return !visible || member->troops <= 0 || action_mode == ActionMode::MODE_STOP; }
  bool isExhausted() const { return member->troops < member->maxTroops() * 0.25; }

  /// Null for a unit of no battle, and once its battle has ended.
  std::shared_ptr<VHalvekSMap> battle() const;
  void join(VHalvekSMap& battle);

  UnitPose action() const { return static_cast<UnitPose>(animation.rowIndex()); }
  /// Shows the pose at once, and turns the unit the way that the pose faces.
  void setAction(UnitPose pose);
  /// Selects the pose for the next animation step, and leaves `direction` alone.
  void selectPose(UnitPose pose) { animation.setRowIndex(static_cast<int>(pose)); }
  /// Selects the pose, and makes the next tick step the animation.
  void startPose(UnitPose pose);
  /// Standing when the unit has acted, else marking time.
  void takeRestingPose();
  /// Takes the standing pose, and counts as having acted.
  void stop();
  /// Lets go of the target, and of the battle's attention.
  void finishAction();
  void setReturnAction(UnitPose pose) { returnPose_ = pose; }
  void returnAction();

  /// Calls back once, on the step that ends the animation's row.
  void afterPose(std::function<void()> then);
  /// Walks the tiles, and calls back once on arrival.
  void walk(const VStarQuery::Route& route, std::function<void()> arrived);
  /// Whether something waits for this unit's ticks.
  bool isAwaited() const;

  void onFrame();
  Point point() const { return poseOffset(action()); }
  /// Shows the present frame with its colours shifted, until the next animation step.
  void colorTrans(int shift);
  /// Darkens a unit that has acted, and brightens one that winds up.
  void tint();
  /// The sign to draw over the unit now, or null.
  BitmapPtr drawStatus() const { return game.pictures.meff(carousel_.sign(statusArray)); }
  int statusX() const { return carousel_.offset(); }

  void playStepSound() const;
  const SkillEntry& skill() const { return game.tables.skill[member->skill]; }
  Draw dice() const { return diceOf(game); }

  void die() override;

 private:
  void move();
  void stepTowardsTarget();
  void stepAnimation(VAnimation::Mode stepMode);

  std::weak_ptr<VHalvekSMap> battle_;
  int stride_;
  int ticks_ = 0;
  UnitPose returnPose_ = UnitPose::DOWN;
  StatusCarousel carousel_;
};

using UnitPtr = std::shared_ptr<VHalvekCharacterS>;
using UnitList = std::vector<UnitPtr>;

}  // namespace varnel
