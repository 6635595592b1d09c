/*
 * Writes a running battle into save entries, and rebuilds one from them. A loaded save first
 * becomes a pending battle, with the script variables tucked in as a child, and stays in that form
 * until the new battle reads it. Guard variables take a path of their own: all are unset, then
 * those of the pending battle are put back.
 */
#include "game/battle/flow/saved_battle.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/v_string.h"
#include "game/battle/units/unit_save.h"

namespace varnel {
namespace {

constexpr int kGuardsOfAKind = 300;
/// The child under which a pending battle keeps the save's variables.
constexpr std::string_view kSavedVariables = "variables";

/// "checkHp12" or "param_checkHp12", with a number below 300.
bool isGuardVariable(std::string_view name) {
  constexpr std::string_view kParameter = "param_";
  if (name.starts_with(kParameter)) name.remove_prefix(kParameter.size());
  // Without a digit the search yields a huge position; the minimum turns it into the length, so
  // that `substr` stays in range.
  const std::size_t digits = std::min(name.find_first_of("0123456789"), name.size());
  const std::string_view kind = name.substr(0, digits);
  const int number = toInteger(name.substr(digits));
  // Comparing with the number written out again admits only the plain form. "param_checkHp12"
  // loses its prefix and splits into "checkHp" and 12, which passes; "checkHp012" fails here, and
  // "checkHp300" fails the range.
  return number >= 0 && number < kGuardsOfAKind && name.substr(digits) == std::to_string(number) &&
         (kind == "adjacent" || kind == "atBelongCoordinate" || kind == "atBelongCoordinates" || kind == "checkHp" ||
          kind == "checkround");
}

/// Missing ones are 0.
std::vector<int> integers(std::string_view text, std::size_t count) {
  std::vector<int> values;
  for (const std::string& piece : VString::split(text, ",")) values.push_back(toInteger(piece));
  // Surplus values are cut off as well: for a count of 5, "3,1" becomes 3, 1, 0, 0, 0.
  values.resize(count);
  return values;
}

/// As in a new battle, the party and the own units of one officer all share one record.
void setSaveCharas(VHalvekSMap& battle, const XmlElement& charalist) {
  VHalvekObject& game = battle.game;
  std::map<int, MemberPtr> ownOfficers;
  for (const XmlElement& charas : charalist.children) {
    auto officer = std::make_shared<VHalvekMember>(game.tables, savedOfficer(charas));
    if (savedSide(charas) == BELONG_SELF) {
      // `try_emplace` keeps the first record under an index, so a second own unit of that officer
      // takes the earlier record and its own is dropped.
      officer = ownOfficers.try_emplace(officer->index, officer).first->second;
      battle.putIntoParty(officer);
    }
    const UnitPtr unit = restoreUnit(game, charas, officer);
    battle.addUnit(unit, unit->xy());
  }
}

}  // namespace

XmlElement battleSaveEntry(const VHalvekSMap& battle) {
  XmlElement entry{"data"};
  entry.append("condition", VString::join(battle.condition, ","));
  XmlElement& weather = entry.append("weather");
  weather.append("weatherIndex", std::to_string(battle.weatherIndex));
  weather.append("weatherArray", fmt::format("{}", fmt::join(battle.weather, ",")));
  entry.append("roundCount", std::to_string(battle.roundCount));
  entry.append("mapCoordinate", battle.camera.mapCoordinate().toString());
  entry.append("saveName", fmt::format("{} 第{}回合", battle.condition.front(), battle.roundCount));
  // Counts the same list that `unitSaveEntries` walks, so the number matches the entries that
  // follow.
  entry.append("charaLength", std::to_string(battle.units().size()));
  return entry;
}

std::vector<XmlElement> unitSaveEntries(const VHalvekSMap& battle) {
  std::vector<XmlElement> entries;
  for (const UnitPtr& unit : battle.units()) entries.push_back(getSaveData(*unit));
  return entries;
}

XmlElement pendingBattle(const SaveFile& save) {
  // The results are dropped. Reading every officer now lets a bad record throw before a battle is
  // begun, not halfway through its rebuilding.
  for (const XmlElement& charas : save.map["charalist"].children) savedOfficer(charas);
  XmlElement pending = save.map;
  pending.ensure(kSavedVariables).children = save.variables.children;
  return pending;
}

void restoreBattle(VHalvekSMap& battle, const XmlElement& pending) {
  setSaveCharas(battle, pending["charalist"]);
  battle.condition = VString::split(pending["condition"].text, ",");
  battle.weatherIndex = toInteger(pending["weather"]["weatherIndex"].text);
  std::ranges::copy(integers(pending["weather"]["weatherArray"].text, kWeatherCount), battle.weather.begin());
  battle.roundCount = toInteger(pending["roundCount"].text);
  // Two values are certain even if the text is empty, so both can be read below.
  const std::vector<int> offset = integers(pending["mapCoordinate"].text, 2);
  battle.camera.restore({offset[0], offset[1]});
}

void resetGuardVariables(VHalvekObject& game) {
  // Unsetting comes first, or the values put back below would be erased again.
  std::erase_if(game.script.scriptArray.varList, [](const auto& variable) { return isGuardVariable(variable.first); });
  if (!game.sMapSaveXml) return;
  for (const XmlElement& variable : (*game.sMapSaveXml)[kSavedVariables].children) {
    const std::string name = variable.attribute("name").value_or("");
    // Other variables of the save are left alone here.
    if (isGuardVariable(name)) game.script.setVariable(name, variable.text);
  }
}

}  // namespace varnel
