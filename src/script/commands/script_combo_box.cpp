/*
 * Runs the `ComboBox` statements: it builds drop-down lists in a layer, fills them, and moves
 * their value to and from script variables. The lists live in `comboBoxList` under the name that
 * `add` enters, so the other statements must follow it to have an effect.
 */
#include "script/commands/script_combo_box.h"

#include "engine/core/v_event.h"
#include "engine/widgets/v_combo_box.h"
#include "script/commands/command_helpers.h"
#include "script/operations.h"

namespace varnel {
namespace {

// Gives null without a report, so filling, setting and reading an unknown list pass in silence.
// `valuechange` uses `entered` instead, which reports it.
std::shared_ptr<VComboBox> findList(const VScript& script, const Statement& statement) {
  return script.scriptArray.comboBoxList.find(statement.argument(0));
}

Flow add(VScript& script, const Statement& statement) {
  const auto layer = enteredLayer(script, statement);
  if (!layer) return Flow::Continue;
  // The pictures are optional: an empty name gives null without a lookup, and a name that is not
  // found is not reported here, as `pictureAt` reports nothing itself.
  const auto picture = [&](std::size_t position) {
    return statement.argument(position).empty() ? nullptr : pictureAt(script, statement, position, 7);
  };
  const auto list = std::make_shared<VComboBox>(script.global.stage, picture(4), picture(5), picture(6));
  list->setXy(statement.coordinate(2));
  return enterInLayer(script, *layer, script.scriptArray.comboBoxList, statement, list);
}

Flow addList(VScript& script, const Statement& statement) {
  const auto list = findList(script, statement);
  if (!list) return Flow::Continue;
  list->push(statement.argument(1), statement.argument(2));
  // This counts the entries of the list, whereas `add` counts the children of the layer. The new
  // entry is already in when the limit halts the script.
  return haltIfCrowded(script, statement, list->entryCount());
}

Flow setValue(VScript& script, const Statement& statement) {
  if (const auto list = findList(script, statement)) list->setValue(statement.argument(1));
  return Flow::Continue;
}

// An unknown list leaves the variable as it was.
Flow getValue(VScript& script, const Statement& statement) {
  if (const auto list = findList(script, statement)) script.setVariable(statement.argument(1), list->value());
  return Flow::Continue;
}

Flow valuechange(VScript& script, const Statement& statement) {
  const auto list = entered(script, script.scriptArray.comboBoxList, statement, "drop-down list");
  return bindFunction(script, list.get(), VEvent::CHANGE_VALUE, statement);
}

Flow remove(VScript& script, const Statement& statement) {
  return removeEntered(script.scriptArray.comboBoxList, statement);
}

}  // namespace

Flow ScriptComboBox::analysis(VScript& script, const Statement& statement) {
  static const Operations operations{
      {"ComboBox.add", add, {4, 8}},
      {"ComboBox.addList", addList, {3}},
      {"ComboBox.setValue", setValue, {2}},
      {"ComboBox.getValue", getValue, {2}},
      {"ComboBox.valuechange", valuechange, {2}},
      {"ComboBox.remove", remove, {1}},
  };
  return operations.run(script, statement);
}

}  // namespace varnel
