/*
 * Routes a statement to the handler of its family, which then looks at the operation where it has
 * several. Small families are handled here: building a scene, the run mode, sound and the hooks of
 * the host program. The handler's Flow goes back unchanged, so each family decides whether the
 * script runs on, waits or halts.
 */
#include "game/commands/v_script_slg_halvek.h"

#include "game/battle/flow/v_halvek_smap_method.h"
#include "game/commands/script_halvek_battle.h"
#include "game/commands/script_halvek_load.h"
#include "game/commands/script_halvek_member.h"
#include "game/commands/script_halvek_rcharacter.h"
#include "game/commands/script_halvek_scharacter.h"
#include "game/commands/script_halvek_singled.h"
#include "game/commands/script_halvek_talk.h"
#include "game/commands/script_halvek_window.h"
#include "game/field/v_halvek_rmap.h"
#include "game/saves/script_halvek_save.h"
#include "script/operations.h"

namespace varnel {
namespace {

// The router reads these families itself, whatever the operation's name: an optional flag, counted before the scene is
// built, since a scene may run on from inside its builder.
constexpr Arguments kFlag{0, 1};

Flow buildFieldMap(VHalvekObject& game, const Statement& statement) {
  reportArguments(game.script, statement, kFlag);
  // The decoded maps are kept between scenes only if the flag is above 0. They must be dropped
  // before the build, because the scene's block looks its map up there and may run from inside the
  // builder.
  if (statement.integer(0) <= 0) game.rMapData.clear();
  VHalvekRMap::build(game, statement);
  return Flow::Wait;
}

Flow setRunMode(VHalvekObject& game, const Statement& statement) {
  reportArguments(game.script, statement, kFlag);
  // Every text except 0 switches the control on.
  game.storyCtrl = statement.argument(0) != "0";
  return Flow::Continue;
}

Flow buildBattle(VHalvekObject& game, const Statement& statement) {
  reportArguments(game.script, statement, kFlag);
  return ScriptHalvekBattle::build(game, statement);
}

Flow playSound(VHalvekObject& game, const Statement& statement) { return game.sound.analysis(statement); }

Flow closeGame(VHalvekObject& game, const Statement& /*statement*/) {
  game.hooks.gameClose();
  // The script waits after the hook, so no further statement runs while the program closes.
  return Flow::Wait;
}

constexpr std::string_view kNoSuchHook = "this program does not offer that hook";

// The two hooks that are not offered differ in weight: this one halts the script, while saveKovrin
// reports the statement and goes on.
Flow kovrin(VHalvekObject& game, const Statement& statement) { return game.halt(statement, kNoSuchHook); }

Flow saveKovrin(VHalvekObject& game, const Statement& statement) { return game.script.skip(statement, kNoSuchHook); }

Flow callHostHook(VHalvekObject& game, const Statement& statement) {
  static const GameOperations operations{
      {"HalvekGame.close", closeGame, {0}},
      {"HalvekGame.kovrin", kovrin, {0}},
      {"HalvekGame.savekovrin", saveKovrin, {0}},
  };
  return operations.run(game, statement);
}

}  // namespace

Flow VScriptSLGHalvek::analysis(const Statement& statement) {
  // The same table type serves here with family names as keys. No argument counts are given, since
  // handlerOf fetches just the handler and the counts are checked further down.
  static const GameOperations families{
      {"HalvekObjectLoad", ScriptHalvekLoad::analysis},
      {"HalvekRMap", buildFieldMap},
      {"HalvekTalk", ScriptHalvekTalk::analysis},
      {"HalvekRCharacter", ScriptHalvekRCharacter::analysis},
      {"HalvekSCharacter", ScriptHalvekSCharacter::analysis},
      {"HalvekRunMode", setRunMode},
      {"HalvekMember", ScriptHalvekMember::analysis},
      {"HalvekSMap", buildBattle},
      {"HalvekSMapChange", VHalvekSMapMethod::analysis},
      {"HalvekSMapCheck", ScriptHalvekBattle::analysis},
      {"HalvekWindow", ScriptHalvekWindow::analysis},
      {"HalvekSingled", ScriptHalvekSingled::analysis},
      {"HalvekSAttack", ScriptHalvekBattle::analysis},
      {"HalvekSound", playSound},
      {"HalvekSave", ScriptHalvekSave::analysis},
      {"HalvekGame", callHostHook},
  };
  // The lookup uses the family and not the full operation, so an unknown operation of a known
  // family is left to that family's handler.
  const auto handler = families.handlerOf(statement.family);
  return handler ? handler(game_, statement) : game_.halt(statement, "no such command family");
}

}  // namespace varnel
