/*
 * Chooses the next order by scoring, with no search beyond the enemies' next phase. nextOrder()
 * builds one Planner for each unit that may still act and keeps the order worth most. A Planner
 * does all its work in its constructor: it sorts the fighting units into sides, measures marches
 * and enemy ranges, then tries every action on every tile in reach. weigh() is the one place where
 * a candidate can replace the best so far.
 */
#include "playthrough/player/tactics.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <map>

#include "game/battle/rules/skills.h"
#include "game/battle/rules/v_halvek_calculate.h"
#include "game/battle/rules/v_halvek_star_s.h"

namespace varnel::playthrough {
namespace {

constexpr int kHero = 1;
constexpr int kWallCost = 100;
/// The rows of a list that show without scrolling.
constexpr int kRowsInView = 5;

// Everything is weighed in troops.
constexpr double kKillWorth = 40;
// A step nearer to the enemy counts as much as four troops.
constexpr double kStepWorth = 4;
constexpr double kWoundWeight = 0.15;
constexpr double kFallCost = 40;
constexpr double kHeroFallCost = 200;
constexpr double kHealingWorth = 50;
constexpr double kCureWorth = 15;
constexpr double kItemWeight = 0.6;

// Takes a copy, so the real unit stays where it is.
Combatant standingOn(Combatant unit, VCoordinate tile) {
  unit.tile = tile;
  return unit;
}

/// Weighs every tile that one unit can reach, with everything it could do there.
class Planner {
 public:
  // The order matters: marches need enemies_, and danger() needs ranges_ filled in the same order
  // as enemies_, before the first tile is weighed.
  Planner(const VHalvekSMap& battle, const Combatant& unit, Style style)
      : game_(battle.game), field_(battle.battlefield()), star_(battle.mapData), unit_(unit), style_(style) {
    for (const Combatant& other : field_.units) {
      if (other.isFighting()) (other.belong == BELONG_ENEMY ? enemies_ : allies_).push_back(other);
    }
    measureMarches();
    for (const Combatant& enemy : enemies_) ranges_.push_back(rangeOf(enemy));
    for (const VCoordinate tile : rangeOf(unit_)) weighTile(standingOn(unit_, tile));
  }

  Order best;
  double worth = std::numeric_limits<double>::lowest();

 private:
  VStarQuery::Route rangeOf(const Combatant& unit) {
    VStarQuery::Route range = star_.makePath(unit, field_);
    std::erase_if(range, [&](VCoordinate tile) {
      return std::ranges::any_of(field_.units, [&](const auto& other) { return other.visible && other.tile == tile; });
    });
    // The unit's own tile goes with the occupied ones if it is visible, so it is put back here. A
    // range is thus never empty, and staying put is always weighed.
    range.push_back(unit.tile);
    return range;
  }

  /// Floods the map from the enemies, so that a march goes round rivers and walls.
  void measureMarches() {
    std::deque<VCoordinate> front;
    for (const Combatant& enemy : enemies_) {
      // Every enemy starts at 0, so the flood gives the distance to the nearest one.
      march_[enemy.tile] = 0;
      front.push_back(enemy.tile);
    }
    for (; !front.empty(); front.pop_front()) {
      for (const VCoordinate step : {VCoordinate{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const VCoordinate tile = front.front() + step;
        const auto* ground = unit_.member.armsEntry().terrain.find(terrainCode(field_.mapData, tile));
        // Ground counts as this unit's arms see it. Costs below the wall's make no difference, as
        // a march is counted in steps.
        if (!ground || ground->cost >= kWallCost) continue;
        // The flood spreads evenly, so the first count to reach a tile is the shortest, and
        // try_emplace keeps it.
        if (march_.try_emplace(tile, march_[front.front()] + 1).second) front.push_back(tile);
      }
    }
  }

  int blow(const Combatant& striker, const Combatant& victim) const {
    // The callable always gives 0.5, so the same blow is always forecast alike.
    return VHalvekCalculate::getHertValue(striker, victim, field_.mapData, [] { return 0.5; });
  }

  static double harm(const Combatant& enemy, int damage) {
    // A kill earns a bonus: against 30 troops, 29 damage is worth 29, but 35 is worth 30 + 40 =
    // 70.
    return damage >= enemy.member.troops ? enemy.member.troops + kKillWorth : damage;
  }

  static int wounds(const Combatant& ally) { return ally.member.maxTroops() - ally.member.troops; }

  /// The worst that one enemy could do to the unit from any tile of its range.
  int threat(const Combatant& enemy, const VStarQuery::Route& range, const Combatant& unit) const {
    const auto canAim = [&](const Offsets& pattern) {
      // The enemy may move first, so one tile in its range from which the pattern reaches the unit
      // is enough.
      return std::ranges::any_of(range, [&](VCoordinate tile) { return reaches(pattern, tile, unit.tile); });
    };
    int worst = canAim(enemy.member.armsEntry().rangeAttack) ? std::max(0, blow(enemy, unit)) : 0;
    // A caster's special skill may double the damage.
    const int luck = enemy.member.skill == kSkillFreeCast ? 2 : 1;
    for (const ArmsEntry::Learned& learned : enemy.member.armsEntry().strategyList) {
      const StrategyEntry& strategy = field_.tables.strategy[learned.strategy];
      if (strategy.type > kEarth || !canCast(enemy.member, learned, strategy) || !canAim(strategy.range)) continue;
      // The worst single action counts, not the sum, and the luck factor applies to strategies but
      // not to blows.
      worst = std::max(worst, luck * VHalvekCalculate::getHertStrategyValue(enemy, unit, strategy));
    }
    return worst;
  }

  /// What the enemies could do to the unit in their next phase.
  double danger(const Combatant& unit) const {
    if (style_ == Style::Careless) return 0;
    int damage = 0;
    for (std::size_t i = 0; i < enemies_.size(); ++i) {
      damage += threat(enemies_[i], ranges_[i], unit);
    }
    const double fallCost = unit.member.index == kHero ? kHeroFallCost : kFallCost;
    // Against 80 troops, 100 damage costs 0.15 * 80 + 40 = 52, or 212 for the hero; 60 damage
    // costs 9. Loss is capped at the troops the unit has.
    return kWoundWeight * std::min(damage, unit.member.troops) + (damage >= unit.member.troops ? fallCost : 0);
  }

  void weighTile(const Combatant& unit) {
    tile_ = unit.tile;
    // Shared by every action on this tile. Three steps from an enemy with a danger of 52 gives -12
    // - 52 = -64.
    tileWorth_ = -kStepWorth * march_[tile_] - danger(unit);
    // Stopping gains nothing and comes first, so there is always an order to fall back on.
    weigh(0, "停止", "", std::nullopt);
    for (const Combatant& enemy : enemies_) weighBlow(unit, enemy);
    if (style_ == Style::Careless) return;
    weighStrategies(unit);
    weighItems(unit);
  }

  void weigh(double gain, const char* command, const std::string& choice, std::optional<VCoordinate> target) {
    // A tie keeps the earlier candidate, so an action must gain something to replace stopping on
    // the same tile.
    if (tileWorth_ + gain <= worth) return;
    worth = tileWorth_ + gain;
    best = {unit_.tile, tile_, command, choice, target};
  }

  void weighBlow(const Combatant& unit, const Combatant& enemy) {
    if (!reaches(unit.member.armsEntry().rangeAttack, unit.tile, enemy.tile)) return;
    const int damage = blow(unit, enemy);
    // An enemy that falls does not strike back, nor does one whose pattern misses the unit's tile.
    const bool answered =
        damage < enemy.member.troops && reaches(enemy.member.armsEntry().rangeAttack, enemy.tile, unit.tile);
    // A counterblow of 50 takes 2 * 0.15 * 50 = 15 off the gain.
    weigh(harm(enemy, damage) - (answered ? 2 * kWoundWeight * blow(enemy, unit) : 0), "攻击", "", enemy.tile);
  }

  double effect(const StrategyEntry& strategy, const Combatant& target) const {
    if (strategy.type == kHeal)
      return wounds(target) > kHealingWorth / 2 ? std::min<double>(wounds(target), kHealingWorth) : 0;
    if (strategy.type == kWake) return isAfflicted(target.statusArray) ? kCureWorth : 0;
    if (strategy.type > kEarth) return 0;
    return harm(target, VHalvekCalculate::getHertStrategyValue(unit_, target, strategy));
  }

  /// The unit's own side as it would stand after the move.
  std::vector<Combatant> alliesAfterMove() const {
    std::vector<Combatant> allies;
    // The unit is known by its starting tile and moved to the tile being weighed, so that it can
    // be helped where it will stand.
    for (const Combatant& ally : allies_) allies.push_back(ally.tile == unit_.tile ? standingOn(ally, tile_) : ally);
    return allies;
  }

  void weighStrategies(const Combatant& unit) {
    int row = 0;
    for (const ArmsEntry::Learned& learned : unit.member.armsEntry().strategyList) {
      const StrategyEntry& strategy = field_.tables.strategy[learned.strategy];
      // The row is counted only for strategies that can be cast, and before the weather is asked,
      // so one the weather forbids still takes up a row. Beyond the fifth, none is weighed, as
      // orders are given without scrolling the list.
      if (!canCast(unit.member, learned, strategy) || ++row > kRowsInView) continue;
      if (weatherAllows(field_.weatherIndex, writtenType(strategy)))
        weighCasts(strategy, strategy.belong ? enemies_ : alliesAfterMove());
    }
  }

  void weighCasts(const StrategyEntry& strategy, const std::vector<Combatant>& side) {
    for (const Combatant& target : side) {
      const TerrainEntry& ground = field_.tables.terrain[terrainCode(field_.mapData, target.tile)];
      if (!reaches(strategy.range, tile_, target.tile) || !VHalvekCalculate::canUseMeff(ground, strategy)) continue;
      double gain = -strategy.cost;
      for (const Combatant& other : side) {
        // Everyone of that side within the pattern around the target adds to the gain, while the
        // cost is paid once. Healing wounds of 40 and 80 at a cost of 6 gains 40 + 50 - 6 = 84.
        if (reaches(strategy.att, target.tile, other.tile)) gain += effect(strategy, other);
      }
      weigh(gain, "策略", strategy.name, target.tile);
    }
  }

  /// Items go to their user alone, and only when little of them would be wasted.
  void weighItems(const Combatant& unit) {
    for (const PropsRecord& record : game_.propsList) {
      const PropsEntry& item = field_.tables.props[record.index];
      const int troops = std::min(item.values[Stat::Hp], wounds(unit));
      const int points = std::min(item.values[Stat::Mp], unit.member.maxStrategy() - unit.member.strategy);
      // An item of 50 troops and no points needs wounds of at least 30, and is then worth 0.6 * 30
      // = 18.
      const bool needed = troops + points >= kItemWeight * (item.values[Stat::Hp] + item.values[Stat::Mp]);
      if (record.num > 0 && needed) weigh(kItemWeight * troops + points, "道具", item.name, unit.tile);
    }
  }

  const VHalvekObject& game_;
  const Battlefield field_;
  /// Our own, since a search leaves marks.
  VHalvekStarS star_;
  // Keeps its starting tile, which the order gives as its origin; the units passed to the weighing
  // methods stand on the tile being tried.
  const Combatant unit_;
  const Style style_;

  std::vector<Combatant> enemies_;
  std::vector<Combatant> allies_;
  /// Where each of the enemies can go.
  std::vector<VStarQuery::Route> ranges_;
  /// The steps from a tile to the nearest enemy.
  std::map<VCoordinate, int> march_;
  /// The tile being weighed, and what it is worth to stand there.
  VCoordinate tile_;
  double tileWorth_ = 0;
};

}  // namespace

std::optional<Order> nextOrder(const VHalvekSMap& battle, Style style) {
  std::optional<Order> order;
  double worth = 0;
  for (const UnitPtr& unit : battle.ourlist) {
    // A careless player moves the hero alone. When no unit is left the result is empty, and the
    // caller ends the round.
    if (unit->isDone() || (style == Style::Careless && unit->index() != kHero)) continue;
    const Planner plan(battle, unit->combatant(), style);
    // On a tie the unit earlier in the list goes first.
    if (order && plan.worth <= worth) continue;
    order = plan.best;
    worth = plan.worth;
  }
  return order;
}

}  // namespace varnel::playthrough
