/*
 * Evaluates hits, double and critical blows, damage and the conditions for casting. Stats become a
 * percentage or a base value first, and a draw then decides or spreads the result. The number of
 * draws depends on the path taken, so reordering the calls changes every later outcome of the same
 * random sequence.
 */
#include "game/battle/rules/v_halvek_calculate.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/battle/rules/weather.h"

namespace varnel {
namespace {

// Since a draw stays below 1, a chance of 100 always passes and a negative one never does.
bool passes(int chance, const Draw& draw) { return draw() * 100 <= chance; }

bool lands(double own, double opposing, const Combatant& target, const Draw& draw) {
  // A confused target is hit without using up a draw.
  return target.statusArray[STATUS_CHAOS].active || passes(hitChance(own, opposing), draw);
}

double willOf(const Combatant& unit) { return static_cast<double>(unit.member.spirit()) + unit.member.morale(); }

/// Attack or defense with its status amount, scaled by the ground that the unit stands on.
double onTerrain(const Combatant& unit, Stat stat, StatusKind status, const CodeGrid& mapData) {
  const double value = static_cast<double>(unit.member.stat(stat)) + unit.statusArray[status].amount;
  const auto* ground = unit.member.armsEntry().terrain.find(terrainCode(mapData, unit.tile));
  // An addition of 50 turns a value of 80 into 40. Ground that the troop type does not list leaves
  // the value unchanged.
  return ground ? toInteger(ground->addition / 100.0 * value) : value;
}

}  // namespace

// The lower branch amounts to 90 times `own / opposing`, so it meets the middle one at 90. Against
// 90, an `own` of 60 gives 60; 150 against 100 gives 95.
int hitChance(double own, double opposing) {
  if (own > 2 * opposing) return 100;
  if (own > opposing) return toInteger((own - opposing) * 10 / opposing + 90);
  return toInteger((own - opposing / 3) * 30 / (opposing / 3) + 30);
}

int featChance(double own, double opposing) {
  const double ratio = own / opposing;
  // Zero against zero is not a number, and would fail each comparison below and end at 100. A
  // positive value against zero is infinite and rightly reaches 100.
  if (std::isnan(ratio)) return 0;
  if (ratio < 1) return 1;
  // Rises from 2 to 20 while the ratio goes from 1 to 2, then steeply to 100 at 3: 1.5 gives 11
  // and 2.5 gives 60.
  if (ratio < 2) return toInteger(2 + 18 * (ratio - 1));
  if (ratio < 3) return toInteger(20 + 80 * (ratio - 2));
  return 100;
}

bool VHalvekCalculate::getHitrate(const Combatant& attacker, const Combatant& defender, const Draw& draw) {
  return lands(attacker.member.breakout(), defender.member.breakout(), defender, draw);
}

bool VHalvekCalculate::getHitrateStrategy(const Combatant& caster, const Combatant& target, const Draw& draw) {
  return lands(willOf(caster), willOf(target), target, draw);
}

bool VHalvekCalculate::getHitrateRestoration(const StrategyEntry& strategy) {
  const int type = writtenType(strategy);
  return type == kWake || type == kHeal;
}

bool VHalvekCalculate::getDoubleAtt(const Combatant& attacker, const Combatant& defender, const Draw& draw) {
  return passes(featChance(attacker.member.breakout(), defender.member.breakout()), draw);
}

bool VHalvekCalculate::getFatalAtt(const Combatant& attacker, const Combatant& defender, const Draw& draw) {
  return passes(featChance(attacker.member.morale(), defender.member.morale()), draw);
}

int VHalvekCalculate::getHertValue(const Combatant& attacker, const Combatant& defender, const CodeGrid& mapData,
                                   const Draw& draw) {
  const double attack = onTerrain(attacker, Stat::Attack, STATUS_ATTACK, mapData);
  const double defense = onTerrain(defender, Stat::Defense, STATUS_DEFENSE, mapData);
  // Level 10 with attack 120 against defense 90 gives 25 + 10 + 15 = 50. Without an advantage
  // between the troop types, a draw of 0 makes that 55 and a draw of 0.5 leaves 50.
  double base = toInteger(attacker.member.lv + 25.0 + (attack - defense) / 2);
  if (const int* advantage = attacker.member.armsEntry().restrain.find(defender.member.arms)) {
    base = std::floor(*advantage / 100.0 * base);
  }
  return toInteger((110 - draw() * 20) * base / 100);
}

int VHalvekCalculate::getHertStrategyValue(const Combatant& caster, const Combatant& target,
                                           const StrategyEntry& strategy) {
  // Takes no draw, and ignores status amounts and ground. Level 10 with spirit 90 against 60 has a
  // base of 45, which a `hert` of 2 doubles to 90.
  const double lead = static_cast<double>(caster.member.spirit()) - target.member.spirit();
  const int base = toInteger(caster.member.lv + 25.0 + lead / 3);
  return toInteger(base * toNumber(strategy.hert));
}

bool VHalvekCalculate::canUseMeff(const TerrainEntry& terrain, const StrategyEntry& strategy) {
  return std::ranges::count(terrain.meff, strategy.type) > 0;
}

std::optional<std::string_view> VHalvekCalculate::belongMeff(const StrategyEntry& strategy, Belong target) {
  // A `belong` of 0 refuses enemies, and any other value refuses the own and friendly sides. No
  // value means that the target is allowed.
  if (strategy.belong == 0 && target == BELONG_ENEMY) return "无法向对方使用";
  if (strategy.belong != 0 && target == BELONG_SELF) return "无法向我方使用";
  if (strategy.belong != 0 && target == BELONG_FRIEND) return "无法向友方使用";
  return std::nullopt;
}

int writtenType(const StrategyEntry& strategy) {
  return strategy.written.type == std::to_string(strategy.type) ? strategy.type : 0;
}

bool turnsOnOpponents(const StrategyEntry& strategy) { return strategy.written.belong == "1"; }

bool weatherAllows(int weatherIndex, int strategyType) { return strategyType != kFire || weatherIndex < kRain; }

bool canCast(const VHalvekMember& officer, const ArmsEntry::Learned& learned, const StrategyEntry& strategy) {
  const bool tooEarly = learned.lv > officer.lv;
  return !tooEarly && strategy.cost <= officer.strategy;
}

bool reaches(const Offsets& pattern, VCoordinate from, VCoordinate to) {
  // The offset runs from the acting tile to the target, so swapping the arguments matters for a
  // pattern that is not symmetric. A unit reaches its own tile only if the pattern lists a zero
  // offset.
  return std::ranges::find(pattern, to - from) != pattern.end();
}

}  // namespace varnel
