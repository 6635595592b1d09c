#pragma once

#include "game/battle/flow/v_halvek_smap.h"

namespace varnel {

/// Decides what one tap on the view means while the player commands the own side.
class VHalvekSMapClick {
 public:
  /// `mapIsMove` tells that the view has scrolled during the press, which then was no question about the terrain.
  static void onUp(VHalvekSMap& battle, Point tap, bool mapIsMove);

 private:
  VHalvekSMapClick(VHalvekSMap& battle, VCoordinate point, VCoordinate tile);

  void findRoad(const VStarQuery::Route& range) const;
  void findAttackTarget(const Offsets& pattern) const;
  void findPropsTarget(const Aim::Props& props) const;
  void findStrategyTarget(const StrategyEntry& strategy) const;
  void selectUnitOrTerrain(bool mapIsMove) const;

  /// Whether the tap lies strictly inside the unit's tile, widened by `margin` on every side.
  bool isOver(const VHalvekCharacterS& unit, int margin = 0) const;
  /// The first of the own and friendly units that is fighting and lies under the tap.
  UnitPtr allyUnderTap() const;
  /// The first of the units that is shown and lies under the tap.
  UnitPtr unitUnderTap(const UnitList& units) const;

  VHalvekSMap& battle_;
  VHalvekObject& game_;
  const UnitPtr actor_;
  const VCoordinate point_;
  const VCoordinate tile_;
};

}  // namespace varnel
