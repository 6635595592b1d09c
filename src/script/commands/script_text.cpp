/*
 * Shows labels, types texts out over time and turns labels into links. ScriptText::analysis picks
 * the handler, and the labels are kept by name in textList. Plain label operations let the script
 * go on at once. The typing ones end in waitForTyping, which returns Wait and resumes the script
 * when the label reports VTEXT_MAX.
 */
#include "script/commands/script_text.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/v_event.h"
#include "engine/widgets/v_label.h"
#include "script/commands/command_helpers.h"
#include "script/operations.h"

namespace varnel {
namespace {

std::shared_ptr<VTextField> enteredLabel(const VScript& script, const Statement& statement) {
  return entered(script, script.scriptArray.textList, statement, "label");
}

/// In the size at `position` and the colour after it, both as they are written.
std::string inFont(std::string_view text, const Statement& statement, std::size_t position) {
  return fmt::format("<font size='{}' color='{}'>{}</font>", statement.argument(position),
                     statement.argument(position + 1), text);
}

Flow addLabel(VScript& script, const Statement& statement) {
  const auto layer = enteredLayer(script, statement);
  if (!layer) return Flow::Continue;
  const std::string text = VString::withLineBreaks(statement.argument(2));
  // Arguments 3 and 4 are the place, 5 the size, 6 the colour. Argument 7 may be left off, and 1
  // there makes the text bold.
  const auto label = std::make_shared<VLabel>();
  label->setHtmlText(inFont(statement.integer(7) == 1 ? "<b>" + text + "</b>" : text, statement, 5));
  label->setXy(statement.coordinate(3));
  return enterInLayer(script, *layer, script.scriptArray.textList, statement, label);
}

Flow labelChange(VScript& script, const Statement& statement) {
  if (const auto label = enteredLabel(script, statement))
    label->setHtmlText(inFont(statement.argument(1), statement, 2));
  return Flow::Continue;
}

Flow waitForTyping(VScript& script, VTextField& label) {
  label.addEventListener(VEvent::VTEXT_MAX, [&script, &label] {
    // The listeners must go before the script resumes. analysis may run straight into another
    // windChange on this label, which adds its own; removing them afterwards would take those
    // away, and that wait would never end.
    label.removeAllEventListener();
    script.analysis();
  });
  return Flow::Wait;
}

Flow wind(VScript& script, const Statement& statement) {
  const auto layer = enteredLayer(script, statement);
  if (!layer) return Flow::Continue;
  const auto label = std::make_shared<VLabel>();
  label->setWordWrap(true);
  // Argument 5 is the width at which the text wraps, and 6 selects the typing sheet.
  label->setWidth(statement.integer(5));
  label->setXy(statement.coordinate(3));

  // A delay that is missing or not a finite number falls back to the default. Fast mode halves
  // whichever applies, so 40 becomes 20.
  const double delay = std::isfinite(statement.number(7)) ? statement.number(7) : VTextField::kTypingDelayMs;
  label->setWindText(script.global.host.loop(), VString::withLineBreaks(statement.argument(2)),
                     VTextField::typingSheet(statement.integer(6)), script.isFast() ? delay / 2 : delay);
  // A crowded layer halts the script, and the end of the typing must not resume it.
  if (enterInLayer(script, *layer, script.scriptArray.textList, statement, label) == Flow::Wait) return Flow::Wait;
  return waitForTyping(script, *label);
}

Flow windChange(VScript& script, const Statement& statement) {
  const auto label = enteredLabel(script, statement);
  if (!label) return Flow::Continue;
  // The label's present style sheet is passed again, so the new text is typed in the look of the
  // old.
  label->setWindText(script.global.host.loop(), VString::withLineBreaks(statement.argument(1)), label->css);
  // With "1" the typing is finished at once and the script goes on. This returns before any
  // listener is added, as nothing is left to wait for.
  if (statement.argument(2) == "1") {
    label->windOver();
    return Flow::Continue;
  }
  // Added for this one typing: the listener from waitForTyping clears it together with itself.
  label->addEventListener(
      VEvent::VTEXT_MAX, [&log = script.global.log, &field = *label] { log.trace("windChange Max = ", field.text()); });
  return waitForTyping(script, *label);
}

Flow windOver(VScript& script, const Statement& statement) {
  if (const auto label = enteredLabel(script, statement)) label->windOver();
  return Flow::Continue;
}

Flow link(VScript& script, const Statement& statement) {
  if (const auto label = script.scriptArray.textList.find(statement.argument(0))) {
    // The present markup is wrapped, not replaced, so the label keeps its font. The "event:"
    // address makes a click raise Event::LINK rather than open a page.
    label->setHtmlText(fmt::format("<a href='event:'><u>{}</u></a>", label->htmlText()));
    // The address is worked out now and stored in the listener, since the statement may be gone by
    // the time of a click.
    label->addEventListener(
        Event::LINK, [&host = script.global.host, address = addressAt(statement, 1)] { host.openLink(address); });
  }
  return Flow::Continue;
}

Flow remove(VScript& script, const Statement& statement) {
  return removeEntered(script.scriptArray.textList, statement);
}

}  // namespace

Flow ScriptText::analysis(VScript& script, const Statement& statement) {
  static const Operations operations{
      {"Text.label", addLabel, {7, 8}}, {"Text.labelChange", labelChange, {4}},
      {"Text.wind", wind, {8}},         {"Text.windChange", windChange, {2, 3}},
      {"Text.windOver", windOver, {1}}, {"Text.link", link, {3, 4}},
      {"Text.remove", remove, {1}},
  };
  return operations.run(script, statement);
}

}  // namespace varnel
