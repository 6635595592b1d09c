/*
 * Compares routes with hand-worked ones and, on random grids, with the step counts of a
 * breadth-first search. Maze searches in four directions and takes a cell of value 0 as free;
 * mazeOf() builds one from text, with spaces between rows and commas between cells. A route leaves
 * out its start and ends with the goal, so its length is the number of steps.
 */
#include <deque>
#include <map>
#include <random>

#include "engine/core/v_string.h"
#include "engine/engine_test.h"
#include "engine/search/v_star_query.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Route = VStarQuery::Route;

// The order helps to decide between ways of equal cost, so a change here can change the routes
// expected below.
constexpr std::array<VCoordinate, 4> kSides{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};

class Maze : public VStarQuery {
 public:
  using VStarQuery::VStarQuery;

  bool isFree(VCoordinate cell) { return contains(cell) && node(cell).value == 0; }
  Route path(VCoordinate start, VCoordinate goal) {
    setStart();
    return search(start, clampGoal(goal), kSides, [](const Node& cell) { return cell.value == 0; });
  }
};

Maze mazeOf(std::string_view rows) {
  CodeGrid grid;
  for (const std::string& row : VString::split(rows, " ")) grid.push_back(VString::split(row, ","));
  return Maze(grid);
}

std::map<VCoordinate, std::size_t> stepsFromCorner(Maze& maze) {
  std::map<VCoordinate, std::size_t> steps{{{0, 0}, 0}};
  for (std::deque<VCoordinate> queue{{0, 0}}; !queue.empty(); queue.pop_front()) {
    for (const VCoordinate side : kSides) {
      const VCoordinate next = queue.front() + side;
      // emplace() succeeds on the first visit only, and breadth-first order makes that visit the
      // shortest way.
      if (maze.isFree(next) && steps.emplace(next, steps[queue.front()] + 1).second) queue.push_back(next);
    }
  }
  return steps;
}

TEST(VStarQuery, AtEqualCostTheLaterWayWins) {
  // The middle cell is reached from above first, and then from the left.
  EXPECT_EQ(mazeOf("0,0,1 0,0,1 1,0,0").path({0, 0}, {2, 2}), (Route{{0, 1}, {1, 1}, {1, 2}, {2, 2}}));
  // The goal is taken as soon as it is seen.
  EXPECT_EQ(mazeOf("0,0 0,0").path({0, 0}, {1, 1}), (Route{{1, 0}, {1, 1}}));
}

TEST(VStarQuery, GivesNoRouteWhereThereIsNone) {
  Maze maze = mazeOf("0,1,0 0,1,0");
  // The start itself, a wall, a cell behind the wall and a cell outside the grid.
  for (const VCoordinate goal : {VCoordinate{0, 0}, VCoordinate{1, 0}, VCoordinate{2, 1}, VCoordinate{-1, 0}}) {
    EXPECT_THAT(maze.path({0, 0}, goal), IsEmpty());
  }
  EXPECT_THAT(maze.path({7, 7}, {0, 0}), IsEmpty());
  EXPECT_THAT(Maze(CodeGrid{}).path({0, 0}, {1, 1}), IsEmpty());
}

TEST(VStarQuery, AGoalPastTheEdgeIsTheLastButOneAndAMissingCellIsFree) {
  // In a grid of 3 by 3 the goal (3, 99) becomes (1, 1), which the one-cell second row lacks and
  // which so counts as free. The start (1, 0) is a wall, yet the search sets out from it.
  EXPECT_THAT(mazeOf("1,1,1 1 1").path({1, 0}, {3, 99}), ElementsAre(VCoordinate{1, 1}));
}

TEST(VStarQuery, FindsAShortestRouteToEveryCellThatCanBeReached) {
  constexpr int kSize = 14;
  // A fixed seed gives the same grids on each run, so a reported round can be repeated.
  std::mt19937 random(1);
  for (int round = 0; round < 10; ++round) {
    CodeGrid grid(kSize, std::vector<std::string>(kSize));
    for (auto& row : grid) std::ranges::generate(row, [&] { return random() % 4 == 0 ? "1" : "0"; });
    Maze maze(grid);
    for (const auto& [goal, steps] : stepsFromCorner(maze)) {
      ASSERT_EQ(maze.path({0, 0}, goal).size(), steps) << "round " << round << ", goal " << goal.toString();
    }
  }
}

}  // namespace
}  // namespace varnel
