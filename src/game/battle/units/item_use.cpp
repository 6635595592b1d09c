/*
 * Runs the use of an item as two poses in a row: the user's swing, then the receiver's reaction,
 * during which atProps restores troops or strategy points. propsOver closes the action on the
 * normal path and also when the receiver is gone. The receiver is looked up again through
 * targetCharacter at each stage, as it may vanish between poses.
 */
#include "game/battle/units/item_use.h"

#include <fmt/format.h>

#include "game/battle/flow/v_halvek_smap_method.h"
#include "game/battle/rules/officer_changes.h"

namespace varnel {
namespace {

/// Troops come first: an item that has both restores no strategy points.
int restore(VHalvekMember& officer, const PropsEntry& props) {
  const int troops = props.values[Stat::Hp];
  return troops > 0 ? regainTroops(officer, troops) : regainStrategy(officer, props.values[Stat::Mp]);
}

void propsOver(VHalvekCharacterS& user) {
  const auto battle = user.battle();
  // Without a battle there is nothing left to finish, so the user is left as it is.
  if (!battle) return;
  if (const UnitPtr receiver = user.targetCharacter.lock()) receiver->takeRestingPose();
  battle->aim.props.reset();
  user.stop();
  user.finishAction();
  VHalvekSMapMethod::checkCharacterSOver(*battle, user.belong);
}

void atProps(VHalvekCharacterS& user, const PropsEntry& props) {
  const auto battle = user.battle();
  const UnitPtr receiver = user.targetCharacter.lock();
  if (!battle || !receiver) {
    propsOver(user);
    return;
  }
  receiver->startPose(UnitPose::UPGRADE);
  battle->floatNumber(*receiver, fmt::format("+{}", restore(*receiver->member, props)));
  receiver->afterPose(weakly(user, propsOver));
}

}  // namespace

void propsCalculate(VHalvekCharacterS& user, VHalvekCharacterS& receiver, const PropsEntry& props) {
  const Heading heading = headingTowards(user.position(), receiver.position());
  user.targetCharacter = shared(receiver);
  user.inAction = true;
  user.action_mode = ActionMode::MODE_PROPS;
  user.startPose(UnitPose::ATK_DOWN + heading);
  // The entry is captured by value, because this runs after propsCalculate has returned and its
  // reference may no longer hold.
  user.afterPose([&user, heading, props] {
    user.selectPose(UnitPose::MOVE_DOWN + heading);
    atProps(user, props);
  });
}

}  // namespace varnel
