/*
 * Carries out the script commands that change the map of the running battle: its stage objects,
 * its weather and its round limit. Each handler writes straight into the battle, and one table
 * joins the operation names to the handlers and the argument counts they accept.
 */
#include "game/battle/flow/battle_operations.h"
#include "game/battle/flow/v_halvek_smap_method.h"

namespace varnel {
namespace {

Flow addStage(VHalvekSMap& battle, const Statement& statement) {
  const StageEntry* entry = battle.game.tables.mapStage.find(statement.integer(0));
  // An unknown stage number is passed over without a report, and the script goes on.
  if (!entry) return Flow::Continue;
  const StageObject object{*entry, statement.coordinate(1), statement.integer(3) == 1};
  // The camera works in pixels, so the tile is scaled first.
  battle.camera.centreOn(object.tile * kTileSize);
  battle.scene.stageList.push_back(std::make_shared<StageObject>(object));
  // An object shown once makes the script wait.
  return object.once ? Flow::Wait : Flow::Continue;
}

Flow removeStage(VHalvekSMap& battle, const Statement& statement) {
  // Every object on the tile goes; if there is none, nothing happens.
  std::erase_if(battle.scene.stageList, [&](const auto& object) { return object->tile == statement.coordinate(0); });
  return Flow::Continue;
}

Flow chageWeather(VHalvekSMap& battle, const Statement& statement) {
  battle.weatherIndex = statement.integer(0);
  return Flow::Continue;
}

}  // namespace

Flow setWeather(VHalvekSMap& battle, const Statement& statement) {
  for (std::size_t index = 0; index < battle.weather.size(); ++index) battle.weather[index] = statement.integer(index);
  return Flow::Continue;
}

Flow maxRound(VHalvekSMap& battle, const Statement& statement) {
  battle.roundMax = statement.integer(0);
  return Flow::Continue;
}

Flow VHalvekSMapMethod::analysis(VHalvekObject& game, const Statement& statement) {
  static const BattleOperations operations{
      {"HalvekSMapChange.addStage", addStage, {3, 4}},     {"HalvekSMapChange.removeStage", removeStage, {2}},
      {"HalvekSMapChange.setWeather", setWeather, {0, 5}}, {"HalvekSMapChange.chageWeather", chageWeather, {1}},
      {"HalvekSMapChange.maxRound", maxRound, {1}},
  };
  return runOnBattle(operations, game, statement);
}

}  // namespace varnel
