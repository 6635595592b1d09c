/*
 * Runs the `Button` statements: it builds picture buttons in a layer, ties their pointer events to
 * script functions, filters them and removes them. `add` enters each button in `btnList`, and the
 * other handlers look it up there by the first argument. Binding and filtering report an unknown
 * button, while removing one does not.
 */
#include "script/commands/script_button.h"

#include "engine/widgets/v_button.h"
#include "script/commands/command_helpers.h"
#include "script/operations.h"

namespace varnel {
namespace {

std::shared_ptr<VButton> enteredButton(const VScript& script, const Statement& statement) {
  return entered(script, script.scriptArray.btnList, statement, "button");
}

Flow add(VScript& script, const Statement& statement) {
  const auto layer = enteredLayer(script, statement);
  if (!layer) return Flow::Continue;
  // The three pictures share one pack, named at position 9.
  const auto picture = [&](std::size_t position) { return namedPictureAt(script, statement, position, 9); };
  // Without a picture of its own, the over or the down state is made from the up one.
  const auto stateOrNone = [&](std::size_t position) {
    return statement.argument(position).empty() ? nullptr : picture(position);
  };
  const auto button = std::make_shared<VButton>(picture(5), stateOrNone(6), stateOrNone(7));
  button->setXy(statement.coordinate(3));
  // Without an argument here the button keeps the label colour that it was built with.
  if (statement.has(8)) button->labelColor = statement.argument(8);
  button->label(statement.argument(2));
  return enterInLayer(script, *layer, script.scriptArray.btnList, statement, button);
}

// The event is a template argument, so that each instance is a plain handler that fits the table
// below.
template <const EventType& type>
Flow bind(VScript& script, const Statement& statement) {
  // The temporary pointer keeps the button alive until the call returns. An unknown button has
  // been reported by then, and its null binds nothing.
  return bindFunction(script, enteredButton(script, statement).get(), type, statement);
}

Flow setFilter(VScript& script, const Statement& statement) {
  return setPresetFilter(enteredButton(script, statement).get(), statement);
}

Flow remove(VScript& script, const Statement& statement) {
  return removeEntered(script.scriptArray.btnList, statement);
}

}  // namespace

Flow ScriptButton::analysis(VScript& script, const Statement& statement) {
  static const Operations operations{
      {"Button.add", add, {8, 10}},
      {"Button.mousedown", bind<Event::POINTER_DOWN>, {2}},
      {"Button.mouseup", bind<Event::POINTER_UP>, {2}},
      {"Button.mouseover", bind<Event::POINTER_OVER>, {2}},
      {"Button.mouseout", bind<Event::POINTER_OUT>, {2}},
      {"Button.setFilter", setFilter, {2}},
      {"Button.remove", remove, {1}},
  };
  return operations.run(script, statement);
}

}  // namespace varnel
