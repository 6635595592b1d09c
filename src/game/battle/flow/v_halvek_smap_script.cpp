/*
 * Turns a battle's script block into a battle that can be played. Opening statements arrive in
 * initialization(), where addMap halts the reader until the map file is loaded and its callback
 * calls analysis() to go on. Units pass through place(), function definitions get a closing call,
 * and triggers are collected in the battle's list. Order matters: the map has to precede the units
 * for their tiles to be checked, and own units have to precede the others, whose levels build on
 * theirs. At the block's end the battle opens if it has a map.
 */
#include "game/battle/flow/v_halvek_smap_script.h"

#include <iterator>
#include <utility>

#include <fmt/format.h>

#include "game/battle/flow/battle_operations.h"
#include "game/battle/flow/saved_battle.h"
#include "game/battle/rules/v_halvek_star_s.h"
#include "game/battle/view/v_halvek_smap_draw.h"
#include "game/state/map_kinds.h"
#include "script/commands/script_function.h"
#include "script/operations.h"

namespace varnel {
namespace {

/// Stands in for the own units' average level until the first of them is placed.
constexpr int kAssumedLevel = 3;

}  // namespace

VHalvekSMapScript::VHalvekSMapScript(VHalvekSMap& battle, Statement opening)
    : MapBlock(battle.game, std::move(opening), "HalvekSMap.end()"), battle_(battle) {}

void VHalvekSMapScript::end() {
  // The query is null until a map has been loaded, so this tells a block with a map from one
  // without, for which setMenu() is not called.
  if (battle_.sStarQuery) {
    reportOpeningFault();
    battle_.setMenu();
  } else {
    haltOpening("the block has no addMap");
  }
}

Flow VHalvekSMapScript::initialization(const Statement& statement) {
  // A unit's visibility may be left off, and with it an enemy's command mode; so may weathers.
  static const BlockForms forms{
      {"addMap", {2}},
      {"HalvekSCharacter.addOur", {4, 5}},
      {"HalvekSCharacter.addEnemy", {5, 7}},
      {"HalvekSCharacter.addFriend", {5, 7}},
      {"SetWeather", {0, 5}},
      {"MaxRound", {1}},
  };
  const ArgumentsCheck check(game_.script, statement, forms.of(statement));
  // These three are carried out for a saved battle too; only the unit statements further down are
  // passed over then.
  if (statement.operation == "addMap") return addMap(statement);
  if (statement.operation == "SetWeather") return setWeather(battle_, statement);
  if (statement.operation == "MaxRound") return maxRound(battle_, statement);

  // A saved battle brings its own units.
  if (game_.sMapSaveXml) return Flow::Continue;
  if (statement.operation == "HalvekSCharacter.addOur") addOurCharacter(statement);
  if (statement.operation == "HalvekSCharacter.addEnemy") addOtherCharacter(statement, BELONG_ENEMY);
  if (statement.operation == "HalvekSCharacter.addFriend") addOtherCharacter(statement, BELONG_FRIEND);
  return Flow::Continue;
}

Flow VHalvekSMapScript::addMap(const Statement& statement) {
  // The query is still null at the first addMap only, so a later one in the same block changes the
  // map without restoring the save again.
  if (game_.sMapSaveXml && !battle_.sStarQuery) restoreBattle(battle_, *game_.sMapSaveXml);

  // The battle owns this reader.
  const auto loadMapOver = [this, statement](VHalvekSMap& battle, MapFile file) {
    // The file may arrive after the battle has ended while something still holds it. The grid is
    // checked before the file is moved into the battle, and drawing comes last so that it can show
    // what analysis() has read.
    if (battle.hasEnded()) return;
    checkGrid(statement, file);
    battle.setMap(std::move(file));
    analysis();
    battle.renderer->drawMap(game_.global.stage.pointerIn(battle));
  };
  loadMapFile(game_.script, statement, battle_, weakly(battle_, loadMapOver));
  // The reader rests here until the callback resumes it, so the units that follow find the map's
  // bounds in place.
  return Flow::Wait;
}

void VHalvekSMapScript::checkGrid(const Statement& statement, const MapFile& file) const {
  const GridSize grid = GridSize::of(file.grid);
  const int width = file.picture->width();
  const int height = file.picture->height();
  const std::optional<GridSize> tiles = battleGridOf(width, height);
  // An empty `tiles` equals no grid, so a picture whose sides do not divide into tiles is reported
  // whatever its grid says.
  if (grid == tiles) return;
  const std::string kind = isFieldGrid(grid, width, height) ? "is a field map, not a battle map" : "is no battle map";
  const std::string reason =
      tiles ? fmt::format("its {} x {} cells are not the {} x {} tiles of its {} x {} picture", grid.columns, grid.rows,
                          tiles->columns, tiles->rows, width, height)
            : fmt::format("the sides of its {} x {} picture are not multiples of {}, the size of a tile", width, height,
                          kTileSize);
  game_.script.skip(statement, fmt::format("{} {}: {}", mapPath(statement), kind, reason));
}

void VHalvekSMapScript::addOurCharacter(const Statement& statement) {
  const int position = statement.integer(0);
  // With three officers in the list, positions 0 to 2 are filled, and position 3 is passed over
  // quietly if the player chose the list.
  if (position < 0 || position >= std::ssize(game_.perWarList)) {
    // The player may send fewer officers than the battle has places for; a script may not.
    if (!game_.perWarListChosen) {
      game_.script.skip(statement, fmt::format("position {} lies beyond the sortie list, which holds {}", position,
                                               game_.perWarList.size()));
    }
    return;
  }
  MemberPtr officer = game_.findMember(game_.perWarList[position]);
  if (!officer) return;
  // The sum has to grow together with ourlist, because addOtherCharacter() divides one by the
  // other. It is taken before the officer is moved away.
  levelSum_ += officer->lv;
  place(std::move(officer), BELONG_SELF, COMMAND_INITIATIVE, statement, 1);
}

void VHalvekSMapScript::addOtherCharacter(const Statement& statement, Belong side) {
  const std::string& number = statement.argument(0);
  // place() looks the same entry up again for its face, so a number without an entry is turned
  // away before a member is made from it.
  if (!game_.tables.chara.find(number)) {
    game_.script.skip(statement, "the officer table has no entry peo" + number);
    return;
  }
  // Own levels of 4, 5 and 5 give 14 / 3 = 4, rounded down, so a statement that says 2 makes a
  // unit of level 6. With no own unit yet it is 3 + 2 = 5, and with sMapFixLv set it is just 2.
  // Only own units placed earlier in the block count.
  const long long average = battle_.ourlist.empty() ? kAssumedLevel : levelSum_ / std::ssize(battle_.ourlist);
  const int level = static_cast<int>(statement.integer(1) + (game_.sMapFixLv ? 0 : average));
  place(std::make_shared<VHalvekMember>(game_.tables, number, level), side, static_cast<Command>(statement.integer(6)),
        statement, 2);
}

/// From `firstArgument` on, the statement gives the direction, the tile, and "0" for a hidden unit.
void VHalvekSMapScript::place(MemberPtr officer, Belong side, Command command, const Statement& statement,
                              std::size_t firstArgument) {
  const VCoordinate tile = statement.coordinate(firstArgument + 1);
  // Without a map there are no bounds yet, and the tile goes unchecked.
  if (battle_.sStarQuery && !battle_.sStarQuery->contains(tile)) {
    game_.script.skip(statement, fmt::format("tile {} lies outside the map, which is {} by {} tiles", tile.toString(),
                                             battle_.sStarQuery->width(), battle_.sStarQuery->height()));
  }
  officer->refill();
  const std::string number = std::to_string(officer->index);
  // The unit profile shows the face that the officer table gives.
  game_.checkPictures(statement, number,
                      {{VHalvekObject::OfficerPicture::BattleSheet, officer->battleSheet},
                       {VHalvekObject::OfficerPicture::Face, game_.tables.chara[number].face}});
  const Heading heading = headingOf(statement.integer(firstArgument));
  // The officer is moved into the unit here, so whatever reads it has to stand above this line.
  const auto unit = std::make_shared<VHalvekCharacterS>(game_, std::move(officer), side, heading, command);
  unit->visible = statement.argument(firstArgument + 3) != "0";
  // The script counts in tiles but units stand at pixels, hence the factor.
  battle_.addUnit(unit, tile * kTileSize);
}

std::optional<FunctionRecord> VHalvekSMapScript::setFunction(const Statement& header) {
  std::optional<FunctionRecord> record =
      ScriptFunction::readDefinition(game_.script, header, ScriptFunction::EmptyParameter::Rewritten);
  // Each function of the block closes with this call, so scripts need not write it themselves. A
  // definition that gave no record is handed back as it is.
  if (record) record->function.push_back(ScriptLine{"HalvekSMapCheck.actionOver();"});
  return record;
}

void VHalvekSMapScript::loop(const Statement& statement) {
  static const BlockForms forms{
      {"HalvekSCharacter.atCoordinate", {3}},
      {"HalvekSCharacter.atBelongCoordinate", {4}},
      {"HalvekSCharacter.atBelongCoordinates", {6}},
      {"HalvekSCharacter.adjacent", {3}},
      {"HalvekSCharacter.atRound", {3}},
      {"HalvekSCharacter.checkHp", {4}},
  };
  const ArgumentsCheck check(game_.script, statement, forms.of(statement));
  // Script order is kept, and it matters: loopListCheck() starts the first trigger that holds. A
  // statement that yields no trigger adds nothing.
  if (std::optional<Trigger> trigger = Trigger::read(battle_, statement))
    battle_.loopList.push_back(std::move(*trigger));
}

}  // namespace varnel
