/*
 * Holds the script until a tap, a time or the game lets it go on, and cancels such waits. Each
 * holding handler returns Wait; a tap or the end of the time then resumes the script through a
 * callback registered here.
 */
#include "script/commands/script_wait.h"

#include "script/operations.h"

namespace varnel {
namespace {

Flow waitForTap(VScript& script, const Statement& /*statement*/) {
  // The listener serves one tap. It is the script's own tapWait, so that cancelTapWait can name
  // the same one to remove it.
  script.scriptLayer->addEventListener(Event::POINTER_UP, script.tapWait, {.once = true});
  return Flow::Wait;
}

Flow waitForGame(VScript& script, const Statement& statement) {
  // A positive number puts one more wait in front of the coming lines, so Wait.ctrl(1) has to be
  // released twice. The added statement has no number and adds no further wait.
  if (statement.integer(0) > 0) script.putInFront({"Wait.ctrl()"}, statement.place);
  return Flow::Wait;
}

Flow goOn(VScript& /*script*/, const Statement& /*statement*/) { return Flow::Continue; }

Flow waitForTicks(VScript& script, const Statement& statement) {
  script.global.manager.wait(statement.integer(0), [&script] {
    script.global.log.trace("ScriptWait: the time is over");
    script.analysis();
  });
  return Flow::Wait;
}

Flow cancelTapWait(VScript& script, const Statement& /*statement*/) {
  script.scriptLayer->removeEventListener(Event::POINTER_UP, script.tapWait);
  return Flow::Continue;
}

Flow cancelTimedWaits(VScript& script, const Statement& /*statement*/) {
  script.global.manager.cancelWaits();
  return Flow::Continue;
}

Flow cancelAllWaits(VScript& script, const Statement& statement) {
  cancelTapWait(script, statement);
  return cancelTimedWaits(script, statement);
}

}  // namespace

Flow ScriptWait::analysis(VScript& script, const Statement& statement) {
  static const Operations operations{
      {"Wait.click", waitForTap, {0}},
      {"Wait.ctrl", waitForGame, {0, 1}},
      {"Wait.play", goOn, {0}},
      {"Wait.time", waitForTicks, {1}},
      {"Wait.clickOver", cancelTapWait, {0}},
      {"Wait.timeOver", cancelTimedWaits, {0}},
      {"Wait.Over", cancelAllWaits, {0}},
  };
  return operations.run(script, statement);
}

}  // namespace varnel
