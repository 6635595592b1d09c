/*
 * Fetches script files, pictures and resource packs while the script stands still. Each handler
 * asks mayStart, opens a file wait with awaitFile and returns Wait; the outcome arrives later
 * through a callback, which resumes or halts the script.
 */
#include "script/commands/script_load.h"

#include "engine/loading/v_image_loader.h"
#include "script/file_loads.h"
#include "script/operations.h"

namespace varnel {
namespace {

Flow loadScriptFile(VScript& script, const Statement& statement) {
  if (!script.mayStart(statement)) return Flow::Wait;
  loadScript(script, statement, script.awaitFile(), statement.argument(0));
  return Flow::Wait;
}

Flow loadPicture(VScript& script, const Statement& statement) {
  // Tested before the file wait is opened, so that a halt leaves none behind.
  if (!statement.has(1)) return script.halt(statement, "no path is given");
  if (!script.mayStart(statement)) return Flow::Wait;
  const VScript::FileWait wait = script.awaitFile();
  const auto loader = VImageLoader::start(script.global, statement.argument(1));
  // The statement is captured by value because the event comes after this call has returned. An
  // outcome for a wait that the script no longer holds is dropped.
  loader->addEventListener(Event::IO_ERROR, [&script, statement, wait](const Event& event) {
    if (script.awaits(wait)) script.haltOnFile(statement, statement.argument(1), event.text);
  });
  loader->addEventListener(Event::COMPLETE, [&script, wait, name = statement.argument(0), &picture = loader->data] {
    if (!script.awaits(wait)) return;
    // The picture is a reference into the loader, read now that loading is complete. It is entered
    // before the script resumes, so the next statement can already use it.
    script.scriptArray.bitmapdataList.enter(name, picture);
    script.analysis();
  });
  return Flow::Wait;
}

Flow loadResourcePack(VScript& script, const Statement& statement) {
  if (!statement.has(1)) return script.halt(statement, "no path is given");
  if (!script.mayStart(statement)) return Flow::Wait;
  loadPack(script, statement, script.awaitFile(), statement.argument(1), statement.argument(0), script.resumer());
  return Flow::Wait;
}

}  // namespace

Flow ScriptLoad::analysis(VScript& script, const Statement& statement) {
  static const Operations operations{
      {"Load.script", loadScriptFile, {1, Arguments::kAny}},
      {"Load.img", loadPicture, {2, Arguments::kAny}},
      {"Load.swf", loadResourcePack, {2, Arguments::kAny}},
  };
  return operations.runTrimmed(script, statement);
}

}  // namespace varnel
