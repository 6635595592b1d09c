#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/v_coordinate.h"

namespace varnel {

/// Rows of cell texts, the top row first. Rows may differ in length.
using CodeGrid = std::vector<std::vector<std::string>>;

/// One cell of a search grid.
struct Node {
  int x = 0;
  int y = 0;
  int value = 0;  ///< The cell's code in the map's grid.
  bool isChecked = false;
  int value_g = 0;
  int value_h = 0;
  int value_f = 0;
  Node* nodeparent = nullptr;
  int index = 0;     ///< The cell's slot in the open list.
  int moveLong = 0;  ///< Movement points left on reaching the cell.
  bool isRoad = false;
  bool open = false;

  VCoordinate xy() const { return {x, y}; }
};

/// A* over a grid, with a binary heap whose ties are part of the game's rules.
class VStarQuery {
 public:
  /// The steps of a route, without its start.
  using Route = std::vector<VCoordinate>;

  /// As wide as the first row; a cell that a shorter row lacks has the code 0.
  explicit VStarQuery(const CodeGrid& grid);

  int width() const;
  int height() const;
  bool contains(VCoordinate cell) const;

 protected:
  /// The cell must lie in the grid.
  Node& node(VCoordinate cell);
  /// A column or row past the last is pulled back to the last but one.
  VCoordinate clampGoal(VCoordinate goal) const;
  /// Forgets the last search.
  void setStart();

  /// The route over the cells that `passable` allows, trying the neighbours in the order given. It is empty when the
  /// start is the goal, either lies outside the grid, or there is no way. `setStart` comes first.
  Route search(VCoordinate start, VCoordinate goal, const std::array<VCoordinate, 4>& neighbours,
               const std::function<bool(const Node&)>& passable);

 private:
  /// Scores the cell as reached from `from`, and queues or improves it. At equal cost the later way wins.
  void count(Node& cell, Node& from, bool diagonal = false);
  void ghf(Node& cell) const;
  /// Moves the cell up the heap, from the bottom when it is inserted. It stays below an equal key.
  void setOpen(Node& cell, bool insert);
  /// Takes the best cell out of a heap that is not empty. Of two equal children the left one moves up.
  Node& getOpen();
  Route drawPath(const Node& end) const;

  int lastSlot() const;
  void swapSlots(Node& a, Node& b);

  int width_;
  int height_;
  std::vector<Node> map_;
  /// The heap counts from slot 1.
  std::vector<Node*> open_;
  VCoordinate starPoint_;
  VCoordinate endPoint_;
};

}  // namespace varnel
