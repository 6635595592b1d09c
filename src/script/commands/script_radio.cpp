/*
 * Builds groups of options and connects their value with the script. ScriptRadio::analysis picks
 * the handler, add assembles a whole group from the arrays in the statement's text, and the other
 * handlers find the group again in radioList by its name. A value travels to the group by
 * setValue, back into a script variable by getValue, and valuechange binds a script function to
 * its changes.
 */
#include "script/commands/script_radio.h"

#include "engine/core/v_event.h"
#include "engine/widgets/v_radio.h"
#include "script/commands/command_helpers.h"
#include "script/operations.h"

namespace varnel {
namespace {

struct OptionLook {
  BitmapPtr checked;
  BitmapPtr up;
  BitmapPtr over;
};

OptionLook plainLook() {
  // Three squares of one colour each, which need no loaded picture.
  constexpr int kSide = 20;
  return {BitmapData::solid(kSide, kSide, 0xFF0000), BitmapData::solid(kSide, kSide, 0xCCCCCC),
          BitmapData::solid(kSide, kSide, 0x333333)};
}

Flow add(VScript& script, const Statement& statement) {
  const auto layer = enteredLayer(script, statement);
  if (!layer) return Flow::Continue;
  const auto group = std::make_shared<VRadio>();

  // An option that names no pictures looks like the one before it.
  OptionLook look;
  for (int position = 0; const std::vector<std::string>& entries : VGlobal::getArray(statement.text)) {
    // The entries of one array are put into an empty statement so that the usual readers work on
    // them: 0 is the value, 1 and 2 the place, 3 to 5 the pictures.
    Statement option("");
    option.arguments = entries;
    const auto picture = [&](std::size_t entry) { return pictureAt(script, option, entry, 6); };
    if (option.has(3)) look = {picture(3), picture(4), picture(5)};
    // This holds for a first option without pictures, and also when the checked picture is not
    // found; all three pictures are then replaced.
    if (!look.checked) look = plainLook();

    group->setChildRadio(option.argument(0), option.coordinate(1), std::make_shared<VBitmap>(look.checked),
                         std::make_shared<VButton>(look.up, look.over, look.checked));
    // Argument 2 counts options from 0, so 1 chooses the second. The value is set after the option
    // has joined the group; a number beyond the last option chooses none.
    if (position++ == statement.integer(2)) group->setValue(option.argument(0));
  }
  return enterInLayer(script, *layer, script.scriptArray.radioList, statement, group);
}

Flow setValue(VScript& script, const Statement& statement) {
  if (const auto group = script.scriptArray.radioList.find(statement.argument(0)))
    group->setValue(statement.argument(1));
  return Flow::Continue;
}

Flow getValue(VScript& script, const Statement& statement) {
  if (const auto group = script.scriptArray.radioList.find(statement.argument(0)))
    script.setVariable(statement.argument(1), group->value());
  return Flow::Continue;
}

Flow valuechange(VScript& script, const Statement& statement) {
  return bindFunction(script, entered(script, script.scriptArray.radioList, statement, "radio group").get(),
                      VEvent::CHANGE_VALUE, statement);
}

Flow remove(VScript& script, const Statement& statement) {
  return removeEntered(script.scriptArray.radioList, statement);
}

}  // namespace

Flow ScriptRadio::analysis(VScript& script, const Statement& statement) {
  static const Operations operations{
      {"Radio.add", add, {3, Arguments::kAny}}, {"Radio.setValue", setValue, {2}}, {"Radio.getValue", getValue, {2}},
      {"Radio.valuechange", valuechange, {2}},  {"Radio.remove", remove, {1}},
  };
  return operations.run(script, statement);
}

}  // namespace varnel
