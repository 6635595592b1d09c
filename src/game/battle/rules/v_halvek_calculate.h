#pragma once

#include <optional>
#include <string_view>

#include "game/battle/rules/battlefield.h"

namespace varnel {

/// The `Type` of a strategy. The first four deal damage.
enum StrategyType : int { kFire = 1, kWind, kWater, kEarth, kStatChange, kSpecialStatus, kWake, kHeal };

/// The combat formulas. Each is evaluated in reals exactly as it is written here, and takes its own draws.
struct VHalvekCalculate {
  static bool getHitrate(const Combatant& attacker, const Combatant& defender, const Draw& draw);
  static bool getHitrateStrategy(const Combatant& caster, const Combatant& target, const Draw& draw);
  /// Waking and healing always land.
  static bool getHitrateRestoration(const StrategyEntry& strategy);
  static bool getDoubleAtt(const Combatant& attacker, const Combatant& defender, const Draw& draw);
  static bool getFatalAtt(const Combatant& attacker, const Combatant& defender, const Draw& draw);

  /// Both kinds of damage may come out negative.
  static int getHertValue(const Combatant& attacker, const Combatant& defender, const CodeGrid& mapData,
                          const Draw& draw);
  static int getHertStrategyValue(const Combatant& caster, const Combatant& target, const StrategyEntry& strategy);

  /// Whether the strategy may be cast onto that terrain.
  static bool canUseMeff(const TerrainEntry& terrain, const StrategyEntry& strategy);
  /// The refusal for a strategy that is aimed at the wrong side.
  static std::optional<std::string_view> belongMeff(const StrategyEntry& strategy, Belong target);
};

/// The percentage with which `own` hits against `opposing`.
int hitChance(double own, double opposing);
/// The percentage of a double strike or a critical blow.
int featChance(double own, double opposing);

/// `Type` where it is written just as its number is, else 0. A cast's outcome and the strategy menu go by the text, so
/// that "08" heals nobody; the computer's choice and the terrain go by the number.
int writtenType(const StrategyEntry& strategy);
/// Whether a cast's outcome turns on the caster's opponents: only for the text "1". Whom it may be aimed at goes by the
/// number.
bool turnsOnOpponents(const StrategyEntry& strategy);
/// Fire does not burn in rain or snow.
bool weatherAllows(int weatherIndex, int strategyType);
/// Whether the officer has the level and the points for a strategy of its troop type.
bool canCast(const VHalvekMember& officer, const ArmsEntry::Learned& learned, const StrategyEntry& strategy);
/// Whether one of the offsets leads from one tile to the other.
bool reaches(const Offsets& pattern, VCoordinate from, VCoordinate to);

}  // namespace varnel
