/*
 * Holds a battle from its creation to its end: the three sides, the map, the scene and the view.
 * `build` replaces any running battle and starts the script's reader; `setMap` must come before
 * units can walk or tiles be found; `setMenu` then starts the frames and the input and lets the
 * script go on. After that, a move sets the current unit walking, and its arrival opens the menu
 * or continues the computer's action. The end clears the state shared with the game.
 */
#include "game/battle/flow/v_halvek_smap.h"

#include <algorithm>
#include <utility>

#include "game/battle/flow/computer_turn.h"
#include "game/battle/flow/saved_battle.h"
#include "game/battle/flow/v_halvek_smap_script.h"
#include "game/battle/input/button_column.h"
#include "game/battle/input/v_halvek_smap_menu.h"
#include "game/battle/rules/v_halvek_star_s.h"
#include "game/battle/units/v_halvek_meff.h"
#include "game/battle/view/mini_window.h"
#include "game/battle/view/v_halvek_smap_draw.h"
#include "game/state/map_furniture.h"

namespace varnel {
namespace {

constexpr int kFramesPerTick = 4;

/// There is at most one battle. The sortie list is the next one's already.
void endRunningBattle(VHalvekObject& game) {
  const auto running = game.sMap.lock();
  if (!running) return;
  // Ending a battle clears this list, so it is taken out before the removal and put back after it.
  std::vector<int> sortie = std::move(game.perWarList);
  const bool chosen = game.perWarListChosen;
  running->removeFromParent();
  game.perWarList = std::move(sortie);
  game.perWarListChosen = chosen;
}

}  // namespace

void VHalvekSMap::build(VHalvekObject& game, const Statement& opening) {
  endRunningBattle(game);
  const auto battle = game.script.scriptLayer->add<VHalvekSMap>(game);
  game.sMap = battle;
  game.charaSNow = nullptr;
  game.script.scriptArray.funList.clear();
  // This has to happen while `sMapSaveXml` is still there, since `setMenu` discards it and the
  // saved guard values with it.
  resetGuardVariables(game);
  // A pending battle brings its own officers, with the troops they had, so only a new one starts
  // with a refill.
  if (!game.sMapSaveXml) {
    for (const MemberPtr& officer : game.memberList) officer->refill();
  }

  battle->reader_ = std::make_unique<VHalvekSMapScript>(*battle, opening);
  battle->reader_->start(opening);
}

VHalvekSMap::VHalvekSMap(VHalvekObject& state)
    : game(state),
      map(add<VBitmap>()),
      miniWindow(add<MiniWindow>(game)),
      drawLayer(add<VShape>()),
      menuLayer(add<VSprite>()),
      sMenu(std::make_unique<VHalvekSMapMenu>(*this)),
      renderer(std::make_unique<VHalvekSMapDraw>(*this)) {}

VHalvekSMap::~VHalvekSMap() = default;

void VHalvekSMap::setMap(MapFile file) {
  mapData = std::move(file.grid);
  sStarQuery = std::make_unique<VHalvekStarS>(mapData);
  // The size is read before the picture is moved into the renderer, which leaves `file.picture`
  // empty.
  camera.setMapSize(file.picture->width(), file.picture->height());
  miniWindow->setMap(*file.picture);
  renderer->mapBitmapData = std::move(file.picture);
  // What is shown is a canvas of the screen's size, not the whole map picture.
  map->bitmapData = BitmapData::solid(SCREEN_WIDTH, SCREEN_HEIGHT, 0x000000);
}

void VHalvekSMap::setMenu() {
  game.perWarList.clear();
  game.perWarListChosen = false;
  frameRate_ = add<FrameRateLabel>();
  battle::VHalvekCtrlMenuLayer::addMenu(*this);
  menuLayer->x = kMenuLayerX;
  game.global.stage.addFrameListener(*this, [this] { onFrame(); });
  input_.start();

  if (game.sMapSaveXml) {
    // A saved battle goes on in the own phase, without the opening statements that follow its block.
    game.sMapSaveXml.reset();
    belong_mode = BELONG_SELF;
    game.script.putInFront({"HalvekRunMode.set(0);", "HalvekRunMode.start(0);", "Exit.run();"},
                           SourcePlace::of("the restart of a saved battle"));
  }
  game.script.analysis();
}

void VHalvekSMap::onFrame() {
  frameRate_->countFrame(game.global.host.loop().now());
  // The label counts every frame, but view and map move on only at each fourth: the counter passes
  // 1, 2 and 3, and at 4 it starts again from 0.
  if (++framesSinceTick_ < kFramesPerTick) return;
  framesSinceTick_ = 0;
  input_.moveView();
  renderer->drawMap(game.global.stage.pointerIn(*this));
}

void VHalvekSMap::discard() {
  // The flag is set before the removal, so that `die` finds it and leaves the party's officers as
  // they are.
  discarded_ = true;
  removeFromParent();
}

void VHalvekSMap::die() {
  // The cleanup runs once even if `die` is called again; the base class gets every call.
  if (!std::exchange(ended_, true)) {
    if (!discarded_) giveOfficersBack();
    game.script.scriptArray.funList.clear();
    game.sMap.reset();
    game.charaSNow = nullptr;
    game.perWarList.clear();
    game.perWarListChosen = false;

    input_.stop();
    runSChara = nullptr;
    // The stored function and the scene's effects can lead back to units, so they are dropped
    // before the units die.
    checkFunction = nullptr;
    scene = {};
    for (const UnitPtr& unit : units()) unit->die();
  }
  VSprite::die();
}

void VHalvekSMap::giveOfficersBack() {
  game.rMapTitle = condition.front() + " 战斗结束";
  for (const UnitPtr& unit : ourlist) {
    unit->member->refill();
    putIntoParty(unit->member);
  }
}

void VHalvekSMap::putIntoParty(const MemberPtr& officer) {
  const auto record = std::ranges::find(game.memberList, officer->index, &VHalvekMember::index);
  // The party's record is replaced by the unit's own, so what the officer went through in battle
  // stays with him. An officer who is not in the party is passed over.
  if (record != game.memberList.end()) *record = officer;
}

const UnitList& VHalvekSMap::side(Belong belong) const {
  // Gives the function something lasting to refer to when the value is none of the three sides, as
  // before the first phase.
  static const UnitList nobody;
  switch (belong) {
    case BELONG_SELF: return ourlist;
    case BELONG_FRIEND: return friendlist;
    case BELONG_ENEMY: return enemylist;
  }
  return nobody;
}

UnitList VHalvekSMap::units() const {
  // The order own, friendly, enemy matters: `fighterOn` lets later units win, `getCharacterS`
  // earlier ones, and the computer's decisions name units by their position.
  UnitList all = ourlist;
  all.insert(all.end(), friendlist.begin(), friendlist.end());
  all.insert(all.end(), enemylist.begin(), enemylist.end());
  return all;
}

UnitPtr VHalvekSMap::getCharacterS(int index) const {
  const UnitList all = units();
  const auto found = std::ranges::find(all, index, &VHalvekCharacterS::index);
  return found == all.end() ? nullptr : *found;
}

UnitPtr VHalvekSMap::fighterOn(VCoordinate tile, Belong belong, bool opponent) const {
  UnitPtr last;
  for (const UnitPtr& unit : units()) {
    if (unit->location() == tile && unit->isFighting() && areOpponents(belong, unit->belong) == opponent) last = unit;
  }
  return last;
}

Battlefield VHalvekSMap::battlefield() const {
  Battlefield field{game.tables, mapData, weatherIndex};
  for (const UnitPtr& unit : units()) field.units.push_back(unit->combatant());
  for (const auto& object : scene.stageList) field.obstacles.push_back({object->tile, object->entry.cost});
  return field;
}

void VHalvekSMap::addUnit(const UnitPtr& unit, VCoordinate pixel) {
  unit->join(*this);
  unit->placeAt(pixel);
  (unit->belong == BELONG_SELF ? ourlist : unit->belong == BELONG_FRIEND ? friendlist : enemylist).push_back(unit);
}

std::optional<VCoordinate> VHalvekSMap::tileAt(Point point) const {
  // The map's offset is taken away: with the map at (-96, 0), the point (10, 0) lies on pixel
  // (106, 0).
  const VCoordinate pixel = VCoordinate::of(point) - camera.mapCoordinate();
  const VCoordinate tile = pixel / kTileSize;
  // The signs are tested on the pixel, since division rounds towards zero and would put a point
  // just left of the map into column 0. Before `setMap` there is no grid, and no point has a tile.
  const bool inGrid = pixel.x >= 0 && pixel.y >= 0 && sStarQuery && sStarQuery->contains(tile);
  return kBattleView.contains(point) && inGrid ? std::optional(tile) : std::nullopt;
}

bool VHalvekSMap::actionPlays() const { return std::ranges::any_of(units(), &VHalvekCharacterS::inAction); }

void VHalvekSMap::moveToCoordinate(VCoordinate tile) {
  VHalvekCharacterS& unit = *game.charaSNow;
  // The route is taken out of `aim`, so a later move cannot reuse it; without one, an empty route
  // is passed.
  const VStarQuery::Route range = std::exchange(aim.roadList, std::nullopt).value_or(VStarQuery::Route{});
  // Set before the walk begins, so the turn machine stays still until the arrival clears it.
  unit.inAction = true;
  unit.walk(sStarQuery->path(unit.location(), tile, range),
            weakly(*this, [&unit](VHalvekSMap& battle) { battle.onMoveComplete(unit); }));
}

void VHalvekSMap::onMoveComplete(VHalvekCharacterS& unit) {
  if (ended_) return;
  // Cleared first, because a computer unit with nothing to do calls the turn machine at once, and
  // that would ignore the call while any unit is in action.
  unit.inAction = false;
  if (unit.belong == BELONG_SELF) {
    sMenu->addSMenu(MenuKind::Ctrl);
  } else {
    actOnArrival(*this, unit);
  }
}

void VHalvekSMap::setDetails(const std::string& text) { miniWindow->setDetails(text); }

void VHalvekSMap::floatNumber(const VHalvekCharacterS& unit, std::string text) {
  // Half of the width left over centres the text: for a unit 48 wide and two glyphs of 8, it
  // starts 16 in. The length is counted in bytes, so the text should hold only single-byte
  // characters.
  const double indent = (unit.width() - VHalvekSMapDraw::kGlyphWidth * static_cast<double>(text.size())) / 2;
  scene.numList.push_back({std::move(text), unit.position() + camera.mapCoordinate().point() + Point{indent, 0}});
}

void VHalvekSMap::showEffect(const VHalvekCharacterS& unit, int strategy, std::function<void()> ended) {
  scene.meffShowList.push_back(std::make_shared<VHalvekMeffShow>(game.pictures, unit.position(),
                                                                 game.tables.strategy[strategy], std::move(ended)));
}

}  // namespace varnel
