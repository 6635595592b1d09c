#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/windows/pieces/basics.h"

namespace varnel {

/// The pieces in which the windows describe an officer or a piece of goods. Each is placed by its top left corner.
class OfficerSheet {
 public:
  static constexpr TextStyle kHeading = TextStyle::bold(20);
  static constexpr TextStyle kValue = TextStyle::plain(15);

  OfficerSheet(VHalvekObject& game, Container& layer) : game_(game), layer_(layer) {}

  /// A panel with one line of text.
  void addPlate(const Rect& place, std::string_view text) const;
  /// The face, with a plate each for the name and the level below it.
  void addHead(const VHalvekMember& officer, int face, Point at) const;
  /// Experience, troops and strategy points.
  void addBars(const VHalvekMember& officer, Point at) const;
  /// Force, intelligence, command, agility and luck.
  void addAttributes(const VHalvekMember& officer, Point at) const;
  /// The stat's icon with a text beside it.
  void addStat(Stat stat, std::string_view text, Point at) const;
  /// A column of the five battle stats. Returns the place of the row that would follow.
  Point addBattleStats(const std::function<std::string(Stat)>& textOf, Point at) const;
  /// The four equipment slots in a frame.
  void addSlots(const VHalvekMember& officer, Point at) const;

  /// The square of a slot, in the row that `addSlots` puts at `row`.
  static Rect slotSquare(Slot slot, Point row);
  /// "12/30".
  static std::string fraction(long long part, long long whole);

 private:
  void addIcon(Stat stat, Point at, bool smoothed = true) const;
  void addBar(int value, int maximum, Point row) const;

  VHalvekObject& game_;
  Container& layer_;
};

}  // namespace varnel
