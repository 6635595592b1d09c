/*
 * Steers the script within its line list, by jumping behind a mark or by emptying the list.
 */
#include "script/commands/script_mark.h"

#include "engine/core/v_string.h"

namespace varnel {

Flow ScriptMark::analysis(VScript& script, const Statement& statement) {
  // A mark that is merely reached does nothing.
  if (statement.operation != "Mark.goto") return Flow::Continue;
  // The argument " end " gives "Mark.end", the line to look for.
  const std::string mark = std::string("Mark.").append(VString::trim(statement.argumentText));
  return script.lineList.jumpBehind(mark) ? Flow::Continue : script.halt(statement, "no such mark");
}

Flow ScriptExit::analysis(VScript& script, const Statement& /*statement*/) {
  script.leaveFileWait();
  script.lineList.clear();
  return Flow::Continue;
}

}  // namespace varnel
