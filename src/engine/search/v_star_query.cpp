/*
 * Finds routes by closing one cell at a time, scoring its passable neighbours and taking the next
 * cell from a heap of pointers into `map_`. The search ends as soon as the goal turns up as a
 * neighbour, and the parent links then give the route backwards. The cells themselves hold the
 * search state, so a new search needs them cleared first.
 */
#include "engine/search/v_star_query.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace varnel {
namespace {

constexpr int kStepCost = 10;
constexpr int kDiagonalCost = 14;
constexpr int kTopSlot = 1;

}  // namespace

VStarQuery::VStarQuery(const CodeGrid& grid)
    : width_(grid.empty() ? 0 : static_cast<int>(grid.front().size())), height_(static_cast<int>(grid.size())) {
  map_.reserve(grid.size() * width_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      map_.push_back({.x = x, .y = y, .value = x < std::ssize(grid[y]) ? toInteger(grid[y][x]) : 0});
    }
  }
}

int VStarQuery::width() const { return width_; }

int VStarQuery::height() const { return height_; }

bool VStarQuery::contains(VCoordinate cell) const {
  return cell.x >= 0 && cell.x < width_ && cell.y >= 0 && cell.y < height_;
}

// Cells lie row by row: at width 5, cell (2, 3) is entry 3 * 5 + 2 = 17. Nothing is checked here,
// so callers test `contains` first.
Node& VStarQuery::node(VCoordinate cell) { return map_[static_cast<std::size_t>(cell.y) * width_ + cell.x]; }

VCoordinate VStarQuery::clampGoal(VCoordinate goal) const {
  // At width 20, a column of 20 or more becomes 18. Negative numbers pass through, and `search`
  // then rejects them.
  return {goal.x >= width_ ? width_ - 2 : goal.x, goal.y >= height_ ? height_ - 2 : goal.y};
}

void VStarQuery::setStart() {
  for (Node& cell : map_) cell = {.x = cell.x, .y = cell.y, .value = cell.value, .index = -1};
  open_.clear();
}

VStarQuery::Route VStarQuery::search(VCoordinate start, VCoordinate goal, const std::array<VCoordinate, 4>& neighbours,
                                     const std::function<bool(const Node&)>& passable) {
  if (start == goal || !contains(start) || !contains(goal)) return {};
  starPoint_ = start;
  endPoint_ = goal;
  // Slot 0 is only a filler, which makes the parent of slot k simply k / 2 and its children 2k and
  // 2k + 1.
  open_.assign(kTopSlot, nullptr);

  for (Node* current = &node(start);; current = &getOpen()) {
    // The start never enters the heap; this mark also keeps `count` from queueing it later.
    current->isChecked = true;
    for (const VCoordinate offset : neighbours) {
      const VCoordinate cell = current->xy() + offset;
      if (!contains(cell) || !passable(node(cell))) continue;
      if (cell == goal) {
        node(cell).nodeparent = current;
        return drawPath(node(cell));
      }
      count(node(cell), *current);
    }
    // With nothing left to open, the goal cannot be reached. The test must come before `getOpen`,
    // which needs a cell in slot 1.
    if (lastSlot() < kTopSlot) return {};
  }
}

void VStarQuery::count(Node& cell, Node& from, bool diagonal) {
  const int cost = from.value_g + (diagonal ? kDiagonalCost : kStepCost);
  if (cell.isChecked || (cell.open && cell.value_g < cost)) return;
  cell.value_g = cost;
  cell.nodeparent = &from;
  ghf(cell);
  // A cell that is already open keeps its slot and only rises, since its key cannot have grown.
  setOpen(cell, !cell.open);
}

void VStarQuery::ghf(Node& cell) const {
  // From (1, 1) to (4, 3) this gives 10 * (3 + 2) = 50.
  cell.value_h = kStepCost * (std::abs(cell.x - endPoint_.x) + std::abs(cell.y - endPoint_.y));
  cell.value_f = cell.value_g + cell.value_h;
}

void VStarQuery::setOpen(Node& cell, bool insert) {
  if (insert) {
    cell.open = true;
    open_.push_back(&cell);
    cell.index = lastSlot();
  }
  while (cell.index > kTopSlot && cell.value_f < open_[cell.index / 2]->value_f) {
    swapSlots(cell, *open_[cell.index / 2]);
  }
}

Node& VStarQuery::getOpen() {
  Node& best = *open_[kTopSlot];
  // When one cell is left, this is also the best one; the heap is then empty and the loop below
  // does not run.
  Node& sinking = *open_.back();
  open_[kTopSlot] = &sinking;
  sinking.index = kTopSlot;
  open_.pop_back();

  while (2 * sinking.index <= lastSlot()) {
    int child = 2 * sinking.index;
    if (child < lastSlot() && open_[child + 1]->value_f < open_[child]->value_f) ++child;
    if (sinking.value_f <= open_[child]->value_f) break;
    swapSlots(sinking, *open_[child]);
  }
  return best;
}

VStarQuery::Route VStarQuery::drawPath(const Node& end) const {
  Route route;
  // Stops on reaching the start, whose own parent is null.
  for (const Node* step = &end; step->xy() != starPoint_; step = step->nodeparent) route.push_back(step->xy());
  std::ranges::reverse(route);
  return route;
}

int VStarQuery::lastSlot() const { return static_cast<int>(open_.size()) - 1; }

void VStarQuery::swapSlots(Node& a, Node& b) {
  // The pointers go first, while both indexes still name the old slots.
  std::swap(open_[a.index], open_[b.index]);
  std::swap(a.index, b.index);
}

}  // namespace varnel
