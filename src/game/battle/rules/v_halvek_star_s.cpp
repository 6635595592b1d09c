#include "game/battle/rules/v_halvek_star_s.h"

#include <algorithm>
#include <map>

namespace varnel {
namespace {

constexpr std::array<VCoordinate, 4> kNeighbours{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};

constexpr int kImpassable = 100;
constexpr int kOpponentCost = 255;
/// A tile marked with this cost or more keeps its mark.
constexpr int kBarred = 200;
constexpr int kZoneOfControl = -1;

/// What each terrain costs one troop type. The tables are keyed by text, which is too slow for every step of a search.
class TerrainCosts {
 public:
  explicit TerrainCosts(const ArmsEntry& arms) : arms_(arms) {}

  int operator()(int code) {
    const auto [known, isNew] = costs_.try_emplace(code);
    if (isNew) known->second = arms_.terrain[code].cost;
    return known->second;
  }

 private:
  const ArmsEntry& arms_;
  std::map<int, int> costs_;
};

}  // namespace

VStarQuery::Route VHalvekStarS::makePath(const Combatant& unit, const Battlefield& field) {
  const ArmsEntry& arms = unit.member.armsEntry();
  const Status& haste = unit.statusArray[STATUS_MOVE];
  const int points = toInteger(static_cast<double>(arms.distance) + (haste.active ? haste.amount : 0));
  if (points <= 0 || !contains(unit.tile)) return {};

  setStart();
  markObstacles(unit, field);
  return flood(unit.tile, points, arms);
}

void VHalvekStarS::markObstacles(const Combatant& unit, const Battlefield& field) {
  marks_.assign(static_cast<std::size_t>(width()) * height(), {});
  for (const Combatant& other : field.units) {
    if (!other.visible || !areOpponents(unit.belong, other.belong)) continue;
    if (contains(other.tile)) mark(other.tile) = {.cost = kOpponentCost};
    for (const VCoordinate step : kNeighbours) setPathAll(other.tile + step, kZoneOfControl);
  }
  for (const Obstacle& obstacle : field.obstacles) setPathAll(obstacle.tile, obstacle.cost);
}

void VHalvekStarS::setPathAll(VCoordinate tile, int cost) {
  if (!contains(tile) || mark(tile).cost >= kBarred) return;
  mark(tile) = cost == kZoneOfControl ? Mark{.zoneOfControl = true} : Mark{.cost = cost};
}

// A tile is entered again only with more points than before. With as many or fewer nothing new could be found from it,
// so the order of discovery is that of a flood which tries every way, without its exponential cost.
VStarQuery::Route VHalvekStarS::flood(VCoordinate start, int points, const ArmsEntry& arms) {
  struct Visit {
    const Node* node;
    std::size_t nextNeighbour = 0;
  };
  Route range;
  std::vector<Visit> visits;
  const auto enter = [&](Node& tile, int pointsLeft) {
    if (!tile.isChecked) range.push_back(tile.xy());
    tile.isChecked = true;
    tile.moveLong = pointsLeft;
    visits.push_back({&tile});
  };

  TerrainCosts terrainCost(arms);
  enter(node(start), points);
  while (!visits.empty()) {
    Visit& visit = visits.back();
    if (visit.nextNeighbour == kNeighbours.size()) {
      visits.pop_back();
      continue;
    }
    const VCoordinate tile = visit.node->xy() + kNeighbours[visit.nextNeighbour++];
    if (!contains(tile)) continue;

    // No tile gives points back, or a unit could gather them without end.
    const long long cost = std::max(0LL, 0LL + terrainCost(node(tile).value) + mark(tile).cost);
    long long pointsLeft = visit.node->moveLong - cost;
    if (mark(tile).zoneOfControl) pointsLeft = std::min(pointsLeft, 1LL);
    if (pointsLeft > node(tile).moveLong) enter(node(tile), static_cast<int>(pointsLeft));
  }
  return range;
}

VStarQuery::Route VHalvekStarS::path(VCoordinate from, VCoordinate to, const Route& range, const ArmsEntry* arms) {
  setStart();
  for (const VCoordinate tile : range) {
    if (contains(tile)) node(tile).isRoad = true;
  }
  if (!arms) return search(from, clampGoal(to), kNeighbours, [](const Node& tile) { return tile.isRoad; });

  TerrainCosts terrainCost(*arms);
  return search(from, clampGoal(to), kNeighbours,
                [&](const Node& tile) { return tile.isRoad || terrainCost(tile.value) < kImpassable; });
}

}  // namespace varnel
