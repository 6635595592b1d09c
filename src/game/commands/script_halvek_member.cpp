/*
 * Edits the party and the sortie list on behalf of the script. Officers are looked up by index in
 * the party, or among the units on the field when equipment is handed out during a battle. An
 * officer who is not found changes nothing; only preWar reports it. The handlers finish at once,
 * so the script normally runs straight on.
 */
#include "game/commands/script_halvek_member.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "game/battle/flow/v_halvek_smap.h"
#include "script/commands/command_helpers.h"

namespace varnel {
namespace {

Flow clear(VHalvekObject& game, const Statement& /*statement*/) {
  game.memberList.clear();
  return Flow::Continue;
}

Flow remove(VHalvekObject& game, const Statement& statement) {
  // An index outside the party gives a null pointer, which matches no officer, so nothing is
  // erased.
  std::erase(game.memberList, game.findMember(statement.integer(0)));
  return Flow::Continue;
}

/// 1 where it would be 0.
long long averageLevel(const std::vector<MemberPtr>& party) {
  // The division drops the fraction: levels 3, 4 and 6 give 13 / 3 = 4. An empty party skips the
  // division and ends up with 1.
  long long sum = 0;
  for (const MemberPtr& officer : party) sum += officer->lv;
  const long long average = party.empty() ? 0 : sum / std::ssize(party);
  return average == 0 ? 1 : average;
}

Flow add(VHalvekObject& game, const Statement& statement) {
  game.checkOfficer(statement, statement.argument(0));
  // The second argument is added to the party's average, which is taken before the newcomer joins.
  // An average of 4 with -6 would give -2 and is raised to 1.
  const int level = std::max(1, static_cast<int>(averageLevel(game.memberList) + statement.integer(1)));
  game.memberList.push_back(std::make_shared<VHalvekMember>(game.tables, statement.argument(0), level));
  // The size is read after the push, so the newcomer counts towards the limit.
  return haltIfCrowded(game.script, statement, game.memberList.size());
}

/// In a battle it may be any unit's.
MemberPtr officerToEquip(const VHalvekObject& game, int index) {
  // While a battle exists the party is not consulted at all: an officer who is not on the field
  // gets nothing, even as a party member.
  const auto battle = game.sMap.lock();
  if (!battle) return game.findMember(index);
  const UnitPtr unit = battle->getCharacterS(index);
  return unit ? unit->member : nullptr;
}

Flow addEquipment(VHalvekObject& game, const Statement& statement) {
  const MemberPtr officer = officerToEquip(game, statement.integer(0));
  if (!officer) return Flow::Continue;
  // Only a positive item number fills a slot; with 0 the slot keeps what it has, and no item id is
  // requested for it.
  const auto equip = [&](Slot slot, std::size_t item, const std::string& level) {
    if (statement.number(item) > 0)
      officer->slot(slot) = {statement.argument(item), std::to_string(game.itemObjectId()), level, "0"};
  };
  equip(Slot::Helmet, 1, "0");
  // Equipment and weapon bring their level in the next argument, while helmet and horse start at
  // 0. The arguments 5, 0, 12, 3, 0, 0, 0 give officer 5 item 12 at level 3 in the equipment slot
  // and leave the other three slots alone.
  equip(Slot::Equipment, 2, statement.argument(3));
  equip(Slot::Weapon, 4, statement.argument(5));
  equip(Slot::Horse, 6, "0");
  return Flow::Continue;
}

Flow setMust(VHalvekObject& game, const Statement& statement) {
  if (const MemberPtr officer = game.findMember(statement.integer(0))) officer->must = 1;
  return Flow::Continue;
}

Flow preWar(VHalvekObject& game, const Statement& statement) {
  const MemberPtr officer = game.findMember(statement.integer(0));
  if (!officer) {
    // The script goes on without this officer, and the message tells why the list is one short.
    return game.script.skipOnce(
        statement,
        fmt::format("officer {} is not in the party, so the sortie list is left as it was", statement.integer(0)));
  }
  game.perWarList.push_back(officer->index);
  return Flow::Continue;
}

}  // namespace

Flow ScriptHalvekMember::analysis(VHalvekObject& game, const Statement& statement) {
  // The numbers are the fewest and the most arguments an operation takes; addEquipment needs just
  // the officer and reads up to six more.
  static const GameOperations operations{
      {"HalvekMember.clear", clear, {0}},     {"HalvekMember.remove", remove, {1}},
      {"HalvekMember.add", add, {1, 2}},      {"HalvekMember.addEquipment", addEquipment, {1, 7}},
      {"HalvekMember.setMust", setMust, {1}}, {"HalvekMember.preWar", preWar, {1}},
  };
  return operations.run(game, statement);
}

}  // namespace varnel
