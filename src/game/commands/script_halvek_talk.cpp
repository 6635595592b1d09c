/*
 * Opens speech boxes and choice menus for the script, which waits after either. Doubts about a
 * speech's officer, picture or delay are raised first, and the box is shown all the same.
 */
#include "game/commands/script_halvek_talk.h"

#include <cmath>

#include "game/windows/choice_menu.h"
#include "game/windows/speech_box.h"

namespace varnel {
namespace {

Flow setTalk(VHalvekObject& game, const Statement& statement) {
  game.checkOfficer(statement, statement.argument(0));
  // The picture can be checked only for an officer whom the table knows, since the face comes from
  // the entry.
  if (const OfficerEntry* entry = game.tables.chara.find(statement.argument(0)))
    game.checkPicture(statement, statement.argument(0), VHalvekObject::OfficerPicture::Face, entry->face);
  // Nothing quotes a comma, so one in the text makes the rest of it the delay.
  if (statement.has(3) && !std::isfinite(statement.number(3)))
    game.script.skipOnce(statement, "the delay is no number, so a comma has cut the text short");
  const int delayMs = statement.has(3) ? statement.integer(3) : toInteger(VTextField::kTypingDelayMs);
  // Fast mode halves the delay in whole milliseconds, so 75 becomes 37.
  SpeechBox::show(game, statement.argument(0), VString::withLineBreaks(statement.argument(2)),
                  game.script.isFast() ? delayMs / 2 : delayMs);
  return Flow::Wait;
}

Flow setSelect(VHalvekObject& game, const Statement& statement) {
  // The whole argument list is passed on, whatever its length.
  ChoiceMenu::show(game, statement.arguments);
  return Flow::Wait;
}

}  // namespace

Flow ScriptHalvekTalk::analysis(VHalvekObject& game, const Statement& statement) {
  static const GameOperations operations{
      {"HalvekTalk.set", setTalk, {3, 4}},
      {"HalvekTalk.select", setSelect, {0, Arguments::kAny}},
  };
  return operations.run(game, statement);
}

}  // namespace varnel
