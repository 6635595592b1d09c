/*
 * Finds the first trigger whose event has happened and whose condition holds, and calls its hook
 * in the script. Each kind of trigger has a test that reads the battle as it stands and returns
 * the function's name, its arguments and any preparation. The caller learns whether a hook was
 * called, and so whether to leave the next step to the script.
 */
#include <utility>

#include <fmt/format.h>

#include "game/battle/flow/v_halvek_smap_script.h"
#include "script/commands/script_function.h"
#include "script/commands/script_if.h"
#include "script/commands/script_varlable.h"

namespace varnel {
namespace {

struct Hook {
  std::string function;
  std::string arguments;
  /// What is noted down just before it runs.
  std::function<void()> prepare;
};

/// For each kind of trigger: its hook, if its event has happened.
struct EventTest {
  VHalvekSMap& battle;

  std::optional<Hook> operator()(Trigger::AtCoordinate& trigger) const {
    const VHalvekCharacterS& unit = *trigger.character;
    // Pixels are compared, so a unit between two tiles has not arrived. Once fired, the trigger
    // stays quiet until the action count changes.
    if (unit.xy() != trigger.at * kTileSize || trigger.firedAfter == battle.actionCount) return std::nullopt;
    // Unit 7 on tile (3, 4) calls "characterAt_7_3_4".
    return Hook{fmt::format("characterAt_{}_{}_{}", unit.index(), trigger.at.x, trigger.at.y), "",
                [&trigger, count = battle.actionCount] { trigger.firedAfter = count; }};
  }

  std::optional<Hook> operator()(const Trigger::AtBelongCoordinate& trigger) const {
    // Where units share a tile, a friendly one hides an own one, and that an enemy.
    UnitPtr unit = battle.fighterOn(trigger.at, BELONG_SELF, false);
    if (!unit) unit = battle.fighterOn(trigger.at, BELONG_SELF, true);
    if (!unit || unit->belong != trigger.belong) return std::nullopt;
    return Hook{"atBelongCoordinate", fmt::format("{},{}", trigger.belong, trigger.at.toString())};
  }

  std::optional<Hook> operator()(const Trigger::AtBelongCoordinates& trigger) const {
    // Only the current unit is tested, not everyone in the area.
    const UnitPtr& unit = battle.game.charaSNow;
    if (!unit || unit->belong != trigger.belong) return std::nullopt;
    const VCoordinate tile = unit->location();
    if (!isWithin(tile, trigger.from, trigger.to)) return std::nullopt;
    return Hook{"atBelongCoordinates",
                fmt::format("{},{},{}", trigger.belong, trigger.from.toString(), trigger.to.toString()),
                [&script = battle.game.script, tile] {
                  script.setVariable("nowcharax", std::to_string(tile.x));
                  script.setVariable("nowcharay", std::to_string(tile.y));
                }};
  }

  std::optional<Hook> operator()(const Trigger::Adjacent& trigger) const {
    // Each axis is tested by itself, so diagonal neighbours count: a gap of (1, -1) fires, one of
    // (2, 0) does not.
    const VCoordinate gap = trigger.chara1->location() - trigger.chara2->location();
    if (!trigger.chara1->visible || !trigger.chara2->visible || !isWithin(gap, {-1, -1}, {1, 1})) return std::nullopt;
    return Hook{"adjacent", fmt::format("{},{}", trigger.chara1->index(), trigger.chara2->index())};
  }

  std::optional<Hook> operator()(const Trigger::AtRound& trigger) const {
    const int side = battle.belong_mode;
    const int round = battle.roundCount;
    // An unset side or round is replaced by the current one, which then equals itself.
    if (trigger.belong.value_or(side) != side || trigger.roundCount.value_or(round) != round) return std::nullopt;
    return Hook{"atRound", fmt::format("{},{}", side, round)};
  }

  std::optional<Hook> operator()(const Trigger::CheckHp& trigger) const {
    const UnitPtr& unit = trigger.character;
    const int troops = unit->member->troops;
    // Both bounds are included: with 100 and 200, a unit fires at 100 and at 200, but not at 201.
    // A fallen unit is still visible while its death is being decided, so bounds that include its
    // troops can catch it.
    if (!unit->visible || troops < toInteger(trigger.minhp) || troops > toInteger(trigger.maxhp)) return std::nullopt;
    return Hook{"checkHp", fmt::format("{},{},{}", unit->index(), trigger.minhp, trigger.maxhp),
                [&field = battle, unit, troops] {
                  field.game.script.setVariable("nowcharahp", std::to_string(troops));
                  field.runSChara = unit;
                }};
  }
};

bool conditionHolds(VScript& script, const Trigger& trigger) {
  if (trigger.conditionLeftOff) return false;
  return !trigger.condition ||
         ScriptIF::checkCondition(script, ScriptVarlable::getVarlable(script, *trigger.condition), &trigger.source);
}

/// A hook that is not defined would never hand control back to the battle, so its trigger is passed over.
bool isDefined(const VScript& script, const Hook& hook, Trigger& trigger) {
  if (script.scriptArray.funList.find(hook.function)) return true;
  // The flag is set by the first report, so each trigger complains once, however often it is
  // checked.
  if (!std::exchange(trigger.reportedMissingHook, true)) {
    script.skip(trigger.source, fmt::format("the battle has no function {}", hook.function));
  }
  return false;
}

}  // namespace

bool VHalvekSMapScript::loopListCheck(VHalvekSMap& battle, TriggerFilter filter) {
  // The hook may run before this function returns and may end the battle, so the battle is held
  // until then.
  const auto keepAlive = shared(battle);
  VScript& script = battle.game.script;
  if (battle.game.storyCtrl) return false;

  for (Trigger& trigger : battle.loopList) {
    if (filter == TriggerFilter::CheckHpOnly && !std::holds_alternative<Trigger::CheckHp>(trigger.kind)) continue;
    const std::optional<Hook> hook = std::visit(EventTest{battle}, trigger.kind);
    // The event is tested first and the hook's existence last, so a missing function is reported
    // only when it would have been called.
    if (!hook || !conditionHolds(script, trigger) || !isDefined(script, *hook, trigger)) continue;

    // This must precede the call: the hook may read the variables set here, and a check at its end
    // must already find `firedAfter` noted.
    if (hook->prepare) hook->prepare();
    ScriptFunction::call(script, fmt::format("Call.{}({});", hook->function, hook->arguments));
    // One check calls at most one hook. The list is not walked any further, as the hook may have
    // changed it.
    return true;
  }
  return false;
}

}  // namespace varnel
