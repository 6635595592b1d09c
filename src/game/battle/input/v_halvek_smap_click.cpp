/*
 * Turns one finished tap into a single action of the battle. While a menu is open the tap belongs
 * to that menu alone; otherwise the kind of aim set in the battle picks the handler, and without
 * an aim the tap selects a unit or asks about terrain. Each handler checks its target first and
 * returns without changing the battle when the tap does not fit, so the aim stays and the player
 * can tap again.
 */
#include "game/battle/input/v_halvek_smap_click.h"

#include <algorithm>

#include "game/battle/input/v_halvek_smap_menu.h"
#include "game/battle/rules/v_halvek_calculate.h"
#include "game/battle/units/item_use.h"

namespace varnel {
namespace {

/// To the right of this the button column begins.
constexpr int kLastTerrainX = 760;

}  // namespace

void VHalvekSMapClick::onUp(VHalvekSMap& battle, Point tap, bool mapIsMove) {
  if (battle.sMenu->isOpen()) {
    battle.sMenu->onClick(tap);
    return;
  }
  const std::optional<VCoordinate> tile = battle.tileAt(tap);
  if (!tile) return;

  // The object lives for this one tap. The current unit may still be null here, since only the
  // handlers of an aim dereference it.
  const VHalvekSMapClick click(battle, VCoordinate::of(tap), *tile);
  // A copy, since acting on the aim clears it.
  const Aim aim = battle.aim;
  if (aim.roadList) {
    click.findRoad(*aim.roadList);
  } else if (aim.attack) {
    click.findAttackTarget(aim.attack->attackRange);
  } else if (aim.props) {
    click.findPropsTarget(*aim.props);
  } else if (aim.strategy) {
    click.findStrategyTarget(*aim.strategy);
  } else {
    click.selectUnitOrTerrain(mapIsMove);
  }
}

VHalvekSMapClick::VHalvekSMapClick(VHalvekSMap& battle, VCoordinate point, VCoordinate tile)
    : battle_(battle), game_(battle.game), actor_(game_.charaSNow), point_(point), tile_(tile) {}

// With no margin the border pixels belong to nobody, so two neighbouring units never both match. A
// margin of `kTileSize` spans the unit's tile and the eight around it.
bool VHalvekSMapClick::isOver(const VHalvekCharacterS& unit, int margin) const {
  const VCoordinate inside = point_ - battle_.camera.mapCoordinate() - unit.xy();
  return isWithin(inside, {1 - margin, 1 - margin}, {kTileSize - 1 + margin, kTileSize - 1 + margin});
}

UnitPtr VHalvekSMapClick::unitUnderTap(const UnitList& units) const {
  const auto found =
      std::ranges::find_if(units, [this](const UnitPtr& unit) { return unit->visible && isOver(*unit); });
  return found == units.end() ? nullptr : *found;
}

UnitPtr VHalvekSMapClick::allyUnderTap() const {
  // A copy, so that erasing from it leaves the battle's own units alone.
  UnitList allies = battle_.units();
  std::erase_if(allies, [](const UnitPtr& unit) { return unit->belong == BELONG_ENEMY || !unit->isFighting(); });
  return unitUnderTap(allies);
}

void VHalvekSMapClick::findRoad(const VStarQuery::Route& range) const {
  // The unit's own tile is never taken, even when a script has put another unit there: staying must always be possible,
  // since nothing else leads out of choosing a destination.
  const bool taken = tile_ != actor_->location() && std::ranges::any_of(battle_.units(), [this](const UnitPtr& unit) {
                       return unit->belong != BELONG_ENEMY && unit->visible && unit->location() == tile_;
                     });
  if (!taken && std::ranges::find(range, tile_) != range.end()) battle_.moveToCoordinate(tile_);
}

void VHalvekSMapClick::findAttackTarget(const Offsets& pattern) const {
  if (!reaches(pattern, actor_->location(), tile_)) return;
  const auto target = std::ranges::find_if(
      battle_.enemylist, [this](const UnitPtr& enemy) { return enemy->visible && enemy->location() == tile_; });
  if (target == battle_.enemylist.end()) return;

  // This clears the battle's aim; `pattern` stays valid because it refers to the copy held in
  // `onUp`. The target must be set before the attack is worked out.
  battle_.sMenu->abandonChoice();
  actor_->targetCharacter = *target;
  actor_->attack.setAttackNumber();
  actor_->attack.attackCalculate();
}

void VHalvekSMapClick::findPropsTarget(const Aim::Props& props) const {
  const UnitPtr receiver = allyUnderTap();
  // The receiver has to be under the tap, and the tap within one tile of the acting unit,
  // diagonals included. The unit may therefore use the item on itself.
  if (!receiver || !isOver(*actor_, kTileSize)) return;

  if (PropsRecord* record = findProps(game_.propsList, props.index)) record->num = toInteger(record->num - 1.0);
  battle_.sMenu->close();
  propsCalculate(*actor_, *receiver, props.entry);
}

void VHalvekSMapClick::findStrategyTarget(const StrategyEntry& strategy) const {
  if (!VHalvekCalculate::canUseMeff(game_.tables.terrain[terrainCode(battle_.mapData, tile_)], strategy)) {
    game_.screens.showRefusal("此地形无法使用");
    return;
  }

  UnitPtr target;
  // A `belong` other than 0 or 1 finds no target, and the tap is ignored without a refusal.
  if (strategy.belong == 0) target = allyUnderTap();
  if (strategy.belong == 1) target = unitUnderTap(battle_.enemylist);
  if (!target || !reaches(strategy.range, actor_->location(), target->location())) return;
  if (const auto refusal = VHalvekCalculate::belongMeff(strategy, target->belong)) {
    game_.screens.showRefusal(*refusal);
    return;
  }

  battle_.sMenu->close();
  actor_->targetCharacter = target;
  actor_->cast.strategyAttackCalculate();
}

void VHalvekSMapClick::selectUnitOrTerrain(bool mapIsMove) const {
  // A unit is selected even after a scroll. Only the question about terrain needs a still view and
  // a tap at x 760 or less.
  if (const UnitPtr unit = unitUnderTap(battle_.units())) {
    battle_.sMenu->select(unit);
  } else if (!mapIsMove && point_.x <= kLastTerrainX) {
    game_.screens.showTerrain(point_.point());
  }
}

}  // namespace varnel
