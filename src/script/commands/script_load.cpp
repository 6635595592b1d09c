#include "script/commands/script_load.h"

#include <fmt/format.h>

#include "engine/loading/v_image_loader.h"
#include "script/file_loads.h"
#include "script/operations.h"

namespace varnel {
namespace {

/// A file that runs to its end without a wait may be loaded again at once, by a loop over a few things, say; but not
/// this often. A scene that ends so in a loop of scenes would spin for ever, and leave the player no turn.
constexpr int kMostEndingsWithoutWait = 100;

Flow loadScript(VScript& script, const Statement& statement) {
  const std::string& path = statement.argument(0);
  if (script.endingsWithoutWait(path) >= kMostEndingsWithoutWait) {
    return script.halt(statement, fmt::format("{} has run to its end without a wait and been loaded again at once, {} "
                                              "times over, so the player never gets a turn",
                                              path, kMostEndingsWithoutWait));
  }
  script.awaitFile();
  const auto text = std::make_shared<std::string>();
  loadFile(script, statement,
           {.path = path,
            .read = [text](std::string_view bytes) { *text = bytes; },
            .then = [&script, path, text] { script.runNested(path, *text); }});
  return Flow::Wait;
}

Flow loadPicture(VScript& script, const Statement& statement) {
  if (!statement.has(1)) return script.halt(statement, "no path is given");
  script.awaitFile();
  const auto loader = VImageLoader::start(script.global, statement.argument(1));
  loader->addEventListener(Event::IO_ERROR, [&script, statement](const Event& event) {
    script.haltOnFile(statement, statement.argument(1), event.text);
  });
  loader->addEventListener(
      Event::COMPLETE, [&script, restores = script.restores, name = statement.argument(0), &picture = loader->data] {
        if (restores != script.restores) return;
        script.scriptArray.bitmapdataList.enter(name, picture);
        script.analysis();
      });
  return Flow::Wait;
}

Flow loadResourcePack(VScript& script, const Statement& statement) {
  if (!statement.has(1)) return script.halt(statement, "no path is given");
  script.awaitFile();
  loadPack(script, statement, statement.argument(1), statement.argument(0), script.resumer());
  return Flow::Wait;
}

}  // namespace

Flow ScriptLoad::analysis(VScript& script, const Statement& statement) {
  static const Operations operations{
      {"Load.script", loadScript, {1, Arguments::kAny}},
      {"Load.img", loadPicture, {2, Arguments::kAny}},
      {"Load.swf", loadResourcePack, {2, Arguments::kAny}},
  };
  return operations.runTrimmed(script, statement);
}

}  // namespace varnel
