/*
 * Writes the running game out as a list of text entries, and restores one from a save.
 * saveGameAsFile() records party, goods, money and variables, then either the live battle with its
 * units or a bare field entry. readGameAsFile() first builds a Restart, which checks the save, and
 * only then lets restore() clear the scene, put the state back and queue the statements that load
 * the saved script. A DataError is logged and answered with false.
 */
#include "game/saves/script_halvek_save.h"

#include <utility>

#include <fmt/format.h>

#include "game/battle/flow/saved_battle.h"
#include "platform/io/data_error.h"
#include "script/operations.h"

namespace varnel {
namespace {

constexpr std::string_view kFolderVariable = "savepath";
constexpr std::string_view kFieldMode = "R";
constexpr std::string_view kBattleMode = "S";

XmlElement partyEntry(const VHalvekObject& game) {
  XmlElement party{"data"};
  for (const MemberPtr& officer : game.memberList) party.children.push_back(officer->data());
  return party;
}

XmlElement variablesEntry(const VScript& script) {
  XmlElement variables{"data"};
  for (const auto& [name, value] : script.scriptArray.varList) {
    // Variables with empty text are left out of the save.
    if (!value.empty()) variables.append("varlable", value).setAttribute("name", name);
  }
  return variables;
}

XmlElement fieldSaveEntry(const VHalvekObject& game) {
  XmlElement entry{"data"};
  // A scene without a title is labelled with the local time instead.
  entry.append("saveName", game.rMapTitle.empty() ? dateText(game.global.host.localTime()) : game.rMapTitle);
  entry.append("charaLength", "0");
  return entry;
}

std::string scriptPath(const SaveFile& save) { return fmt::format("script/{}.vf", save.scriptFile); }

/// Text from a save as one argument of a statement, which it can neither end nor have substituted.
std::string asArgument(const std::string& text, std::string_view what) {
  // A comma, a bracket or a semicolon would split or end the statement, so a,b throws, while a@b
  // passes as a@@b.
  if (text.find_first_of(",);") != std::string::npos) throw DataError(fmt::format("its {} is not a name", what));
  return VString::replaceAll(text, "@", "@@");
}

/// All of a save that can be wrong, checked.
struct Restart {
  std::string scriptArgument;
  std::string labelArgument;
  std::optional<XmlElement> battle;

  Restart(const VHalvekObject& game, const SaveFile& save)
      : scriptArgument(asArgument(scriptPath(save), "script")), labelArgument(asArgument(save.label, "mark")) {
    // Faults have to surface here, as exceptions, since restore() begins by tearing down the
    // present game.
    if (save.mode != kFieldMode && save.mode != kBattleMode)
      throw DataError("it is neither a field save nor a battle save");
    if (!game.global.folder.contains(scriptPath(save))) throw DataError("the game has no " + scriptPath(save));
    if (save.mode == kBattleMode) battle = pendingBattle(save);
  }
};

void restoreState(VHalvekObject& game, const SaveFile& save) {
  game.memberList.clear();
  // Members are built anew from elements such as partyEntry() collects from data().
  for (const XmlElement& officer : save.party.children)
    game.memberList.push_back(std::make_shared<VHalvekMember>(game.tables, officer));
  game.itemsList = readItemsList(save.items);
  game.propsList = readPropsList(save.props);
  game.money = save.money;
  game.rMapTitle = save.saveName;
  for (const XmlElement& variable : save.variables.children) {
    if (const auto name = variable.attribute("name")) game.script.setVariable(*name, variable.text);
  }
}

void restore(VHalvekObject& game, const SaveFile& save, Restart restart) {
  // The scene that is left must neither write to the loaded game nor resume its script.
  if (const auto battle = game.sMap.lock()) battle->discard();
  game.global.manager.clear();
  game.script.leaveFileWait();
  // The old game's files, still to be read, would hold up the restored game's first.
  game.global.host.loop().dropAside();

  restoreState(game, save);
  // A field save drops a pending saved battle, from which the next battle would otherwise be rebuilt.
  game.sMapSaveXml = std::move(restart.battle);
  game.global.isreading = std::move(restart.labelArgument);
  // These statements go ahead of the lines still waiting: they clear the screen, show the loading
  // text and hand over to the saved script.
  game.script.putInFront(
      {
          "Layer.clear(-);",
          "Layer.drawRect(-,0,0,800,480,0x000000,1);",
          "Text.label(-,load,Loading……,280,230,30,#ffffff);",
          "Wait.time(1);",
          fmt::format("Load.script({});", restart.scriptArgument),
          "Exit.run();",
      },
      SourcePlace::of("the restore of a saved game"));
  // This comes last, since it may run the queued statements at once, and they need the restored
  // state and the mark.
  game.script.analysis();
}

}  // namespace

Flow ScriptHalvekSave::analysis(VHalvekObject& game, const Statement& statement) {
  // The operation's name is not looked at.
  const ArgumentsCheck check(game.script, statement, {2});
  const std::string& action = statement.argument(0);
  if (statement.integer(1) != 1 || (action != "save" && action != "read"))
    return game.halt(statement, "it takes save or read, and then 1");
  if (action == "save") {
    saveGameAsFile(game);
    // The script goes on whether or not the save was written.
    return Flow::Continue;
  }
  // After a failure there is no other story to go on with than the present one.
  return readGameAsFile(game) ? Flow::Wait : Flow::Continue;
}

std::optional<std::string> ScriptHalvekSave::saveGameAsFile(VHalvekObject& game, const std::string& slot) {
  const VScript& script = game.script;
  const auto battle = game.sMap.lock();
  // A live battle makes this a battle save; without one it is a field save.
  const XmlElement map = battle ? battleSaveEntry(*battle) : fieldSaveEntry(game);
  // The order is fixed: nine entries, with the mode first and the map last. A battle adds its unit
  // entries after them.
  std::vector<std::string> entries{
      std::string(battle ? kBattleMode : kFieldMode),
      script.variable("save_file"),
      script.variable("save_word"),
      partyEntry(game).toString(),
      toXml(game.itemsList).toString(),
      toXml(game.propsList).toString(),
      std::to_string(game.money),
      variablesEntry(script).toString(),
      map.toString(),
  };
  if (battle) {
    for (const XmlElement& unit : unitSaveEntries(*battle)) entries.push_back(unit.toString());
  }
  return game.hooks.saveGame(entries, slot + ".svf", script.variable(kFolderVariable), map["saveName"].text);
}

bool ScriptHalvekSave::readGameAsFile(VHalvekObject& game, const std::string& fileName) {
  const std::optional<SaveFile> save = game.hooks.readGame(fileName, game.script.variable(kFolderVariable));
  try {
    if (!save) throw DataError("it is missing or unreadable");
    // The Restart is built before restore() is entered, so a save that fails its checks leaves the
    // present game as it was.
    restore(game, *save, Restart(game, *save));
    return true;
  } catch (const DataError& error) {
    game.global.log.error(fmt::format("{}: the game cannot be loaded: {}", fileName, error.what()));
    return false;
  }
}

}  // namespace varnel
