/*
 * Decides what a computer-led unit does in its turn. It sorts the fighting units into allies and
 * opponents, collects the tiles that the unit may act from, and then tries a cast, an attack and a
 * march in that order, taking the first that yields a decision. The order of tiles, targets and
 * strategies settles ties, and draws are used up along the way, so changing either changes the
 * choices made.
 */
#include "game/battle/rules/v_halvek_character_sai.h"

#include <algorithm>
#include <map>
#include <vector>

#include "game/battle/rules/v_halvek_calculate.h"

namespace varnel {
namespace {

using Route = VStarQuery::Route;

/// The values of `Arms_type` that cast on opponents.
constexpr int kAlwaysCasts = 1;
constexpr int kSometimesCasts = 2;

/// A tile that the unit could strike, and the tiles to strike it from: ever nearer ones, and its own last.
struct Candidate {
  VCoordinate target;
  Route parentList;
};

// The square of the distance, which is enough for comparing.
double getDistance(VCoordinate a, VCoordinate b) {
  const Point offset = a.point() - b.point();
  return offset.x * offset.x + offset.y * offset.y;
}

bool needsHealing(const Combatant& ally) { return ally.member.troops < ally.member.pantTroops(); }

// An ally short of troops is left out, as healing comes first for it. It is not cured in the same
// decision even when no healing cast can reach it.
bool needsCuring(const Combatant& ally) { return !needsHealing(ally) && isAfflicted(ally.statusArray); }

/// One decision in the making.
class Deliberation {
 public:
  Deliberation(std::size_t actor, const Battlefield& field, VHalvekStarS& star, const Draw& draw)
      : actor_(actor), unit_(field.units[actor]), field_(field), star_(star), draw_(draw) {
    for (std::size_t other = 0; other < field.units.size(); ++other) {
      if (!field.units[other].isFighting()) continue;
      (areOpponents(unit_.belong, field.units[other].belong) ? opponents_ : allies_).push_back(other);
    }
    for (const std::size_t opponent : opponents_) opponentOn_[tileOf(opponent)] = opponent;
    // Allies are entered after the opponents, so an ally wins if two units share a tile. The
    // separate map of opponents still finds the other one.
    unitOn_ = opponentOn_;
    for (const std::size_t ally : allies_) unitOn_[tileOf(ally)] = ally;

    if (unit_.command != COMMAND_STAND_DEFENSE) range_ = star.makePath(unit_, field);
    // Standing first, the unit's own tile makes a cast without moving win over one that needs a
    // move. For a unit that never moves it is the only tile.
    range_.insert(range_.begin(), unit_.tile);
  }

  std::optional<Decision> decide() {
    std::optional<Decision> decision = chooseStrategy();
    if (!decision) decision = chooseAttack();
    if (!decision) decision = chooseMarch();
    if (decision) decision->range = range_;
    return decision;
  }

 private:
  VCoordinate tileOf(std::size_t unit) const { return field_.units[unit].tile; }

  std::optional<Decision> chooseStrategy() const {
    // This status blocks healing and curing too, not only casts on opponents.
    if (unit_.statusArray[STATUS_STATEGY].active) return std::nullopt;
    if (auto heal = useSupply(kHeal, needsHealing)) return heal;
    if (auto cure = useSupply(kWake, needsCuring)) return cure;
    const int type = unit_.member.armsEntry().type;
    // The draw is taken only for `kSometimesCasts`, which tries a cast on opponents about half the
    // time.
    const bool inclined = type == kAlwaysCasts || (type == kSometimesCasts && draw_() < 0.5);
    return inclined ? getStrategyTarget() : std::nullopt;
  }

  std::optional<Decision> useSupply(StrategyType type, bool (*needsIt)(const Combatant&)) const {
    std::vector<std::size_t> needy;
    std::ranges::copy_if(allies_, std::back_inserter(needy), [&](auto ally) { return needsIt(field_.units[ally]); });
    // The needy may include the unit itself. The type's number alone selects the strategy here,
    // without regard to terrain or weather.
    return firstCast(needy, [type](const StrategyEntry& strategy, VCoordinate) { return strategy.type == type; });
  }

  std::optional<Decision> getStrategyTarget() const {
    return firstCast(opponents_, [this](const StrategyEntry& strategy, VCoordinate target) {
      // Types below `kWake` are the damaging ones and the two that change stats or statuses. The
      // terrain that counts is the target's, not the caster's.
      return strategy.belong != 0 && strategy.type < kWake && weatherAllows(field_.weatherIndex, strategy.type) &&
             VHalvekCalculate::canUseMeff(field_.tables.terrain[terrainCode(field_.mapData, target)], strategy);
    });
  }

  /// The first cast that `suits`: by tile of the range, then by target, then by strategy.
  template <class Suits>
  std::optional<Decision> firstCast(const std::vector<std::size_t>& targets, Suits suits) const {
    if (unit_.member.strategy == 0) return std::nullopt;
    const std::vector<const StrategyEntry*> strategies = usableStrategies();
    for (const VCoordinate tile : range_) {
      const auto occupant = unitOn_.find(tile);
      // Another unit's tile cannot be cast from, but the unit's own entry must not rule out
      // staying where it is.
      if (occupant != unitOn_.end() && occupant->second != actor_) continue;
      for (const std::size_t target : targets) {
        for (const StrategyEntry* strategy : strategies) {
          if (reaches(strategy->range, tile, tileOf(target)) && suits(*strategy, tileOf(target))) {
            return Decision{.tile = tile, .target = target, .strategy = *strategy};
          }
        }
      }
    }
    return std::nullopt;
  }

  std::vector<const StrategyEntry*> usableStrategies() const {
    std::vector<const StrategyEntry*> usable;
    for (const ArmsEntry::Learned& learned : unit_.member.armsEntry().strategyList) {
      const StrategyEntry& strategy = field_.tables.strategy[learned.strategy];
      // The pointers lead into the tables, which must outlive the decision. Their order, that of
      // the troop type's list, makes the earliest fitting strategy win.
      if (canCast(unit_.member, learned, strategy)) usable.push_back(&strategy);
    }
    return usable;
  }

  std::vector<Candidate> getAttRange() const {
    std::vector<Candidate> candidates;
    // Holds places in `candidates` rather than pointers, since the vector may move its elements as
    // it grows.
    std::map<VCoordinate, std::size_t> placeOf;
    const auto consider = [&](VCoordinate from, bool evenIfNoNearer) {
      for (const VCoordinate offset : unit_.member.armsEntry().rangeAttack) {
        const auto [place, isNew] = placeOf.try_emplace(from + offset, candidates.size());
        if (isNew) candidates.push_back({from + offset});
        Route& parents = candidates[place->second].parentList;
        // `isNew` has to be tested first, because `back()` needs a list that is not empty. With
        // squared distances of 9, 4 and 5 met in turn, the tiles at 9 and 4 are kept.
        if (isNew || evenIfNoNearer || getDistance(from, unit_.tile) < getDistance(parents.back(), unit_.tile)) {
          parents.push_back(from);
        }
      }
    };
    for (const VCoordinate tile : range_) {
      // A fighting unit is on the map itself, so its own tile is skipped here and added after the
      // loop.
      if (!unitOn_.contains(tile)) consider(tile, false);
    }
    consider(unit_.tile, true);
    return candidates;
  }

  std::optional<Decision> chooseAttack() const {
    std::optional<Decision> choice;
    bool choiceIsSafe = false;
    int choiceDamage = 0;
    for (const Candidate& candidate : getAttRange()) {
      const auto found = opponentOn_.find(candidate.target);
      if (found == opponentOn_.end()) continue;
      const Combatant& opponent = field_.units[found->second];
      const Route& parents = candidate.parentList;

      const int damage = VHalvekCalculate::getHertValue(unit_, opponent, field_.mapData, draw_);
      // A blow that would finish the opponent is taken at once from the nearest tile, whether or
      // not that tile can be struck back at.
      if (damage >= opponent.member.troops) return Decision{.tile = parents.back(), .target = found->second};

      // The list runs from far to near, so this finds the farthest of the kept tiles that the
      // opponent cannot strike from where it stands.
      const auto safeTile = std::ranges::find_if_not(
          parents, [&](VCoordinate tile) { return VHalvekCharacterSAI::atAttackRect(opponent, tile); });
      const bool isSafe = safeTile != parents.end();
      // A safe attack replaces an unsafe one whatever the damage, and a safe one only if it does
      // more. Unsafe 40, then safe 20, then safe 30 ends with 30; a later unsafe 50 changes
      // nothing. Among unsafe ones the first stays.
      if (!choice || (isSafe && (!choiceIsSafe || damage > choiceDamage))) {
        choice = Decision{.tile = isSafe ? *safeTile : parents.back(), .target = found->second};
        choiceIsSafe = isSafe;
        choiceDamage = damage;
      }
    }
    return choice;
  }

  std::optional<Decision> chooseMarch() {
    if (opponents_.empty() || unit_.command != COMMAND_INITIATIVE) return std::nullopt;

    Route shortest;
    for (const std::size_t opponent : opponents_) {
      Route route = star_.path(unit_.tile, tileOf(opponent), range_, &unit_.member.armsEntry());
      // An empty route does not count as a way to the opponent. Of equally short routes, the one
      // to the earlier opponent is kept.
      if (!route.empty() && (shortest.empty() || route.size() < shortest.size())) shortest = std::move(route);
    }

    // A march of the first step alone is not made.
    for (std::size_t step = shortest.size(); step-- > 1;) {
      const VCoordinate tile = shortest[step];
      // The route may lead beyond this turn's reach, so the farthest free tile that also lies in
      // the range is taken.
      if (!unitOn_.contains(tile) && std::ranges::find(range_, tile) != range_.end()) return Decision{.tile = tile};
    }
    // Staying put is still a decision, so a marching unit with opponents left never returns empty.
    return Decision{.tile = unit_.tile};
  }

  const std::size_t actor_;
  const Combatant& unit_;
  const Battlefield& field_;
  VHalvekStarS& star_;
  const Draw& draw_;

  std::vector<std::size_t> opponents_;
  /// With the unit itself.
  std::vector<std::size_t> allies_;
  std::map<VCoordinate, std::size_t> opponentOn_;
  std::map<VCoordinate, std::size_t> unitOn_;
  /// The unit's own tile, then its movement range.
  Route range_;
};

}  // namespace

std::optional<Decision> VHalvekCharacterSAI::getAttTarget(std::size_t actor, const Battlefield& field,
                                                          VHalvekStarS& star, const Draw& draw) {
  return Deliberation(actor, field, star, draw).decide();
}

bool VHalvekCharacterSAI::atAttackRect(const Combatant& unit, VCoordinate tile) {
  // Measured from where the unit stands now, without any move it could make first.
  return reaches(unit.member.armsEntry().rangeAttack, unit.tile, tile);
}

}  // namespace varnel
