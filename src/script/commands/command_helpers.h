#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "script/operations.h"
#include "script/v_script.h"

namespace varnel {

/// The object that the statement's first argument names. Reports the statement and gives null when there is none.
template <class T>
std::shared_ptr<T> entered(const VScript& script, const Registry<T>& registry, const Statement& statement,
                           std::string_view kind) {
  auto object = registry.find(statement.argument(0));
  if (!object) script.skip(statement, std::string("no such ").append(kind));
  return object;
}

inline std::shared_ptr<VSprite> enteredLayer(const VScript& script, const Statement& statement) {
  return entered(script, script.scriptArray.layerList, statement, "layer");
}

/// Halts once a layer or a list has been given absurdly many things. A loop that adds one each time round would
/// otherwise use up the memory, and leave a screen that takes minutes to draw.
Flow haltIfCrowded(const VScript& script, const Statement& statement, std::size_t things);

/// Puts a new object in front in the layer, and enters it under the name in the statement's second argument.
template <class T, class Made>
Flow enterInLayer(const VScript& script, VSprite& layer, Registry<T>& registry, const Statement& statement,
                  const std::shared_ptr<Made>& object) {
  object->name = statement.argument(1);
  registry.enter(object->name, object);
  layer.addChild(object);
  return haltIfCrowded(script, statement, layer.children().size());
}

/// Disposes and releases the object that the statement's first argument names, if there is one.
template <class T>
Flow removeEntered(Registry<T>& registry, const Statement& statement) {
  if (const auto object = registry.find(statement.argument(0))) object->removeFromParent();
  registry.release(statement.argument(0));
  return Flow::Continue;
}

/// A picture that "Load.img" has entered or, given a pack, an export of it. Null when it is not found.
BitmapPtr findPicture(const VScript& script, const std::string& name, const std::optional<std::string>& pack);
/// The same, by the positions of the two arguments. The pack's may be missing.
BitmapPtr pictureAt(const VScript& script, const Statement& statement, std::size_t name, std::size_t pack);
/// The same, for a picture that is named and must be there. One that is not, or whose pack is not, is reported once
/// for each name.
BitmapPtr namedPictureAt(VScript& script, const Statement& statement, std::size_t name, std::size_t pack);

/// The numbers at `position` and after it. What is no number counts as 0.
Point pointAt(const Statement& statement, std::size_t position);
/// The scheme at `position` and the rest after it, since a script cannot hold "//".
std::string addressAt(const Statement& statement, std::size_t position);

/// Makes an event of the object, if there is one, run the function in the statement's second argument.
Flow bindFunction(VScript& script, EventDispatcher* object, EventType type, const Statement& statement);

/// Gives the object, if there is one, the preset in the statement's second argument.
Flow setPresetFilter(DisplayObject* object, const Statement& statement);
/// The arguments of a transition "(name,mode,...)", which its mode decides: a fade in or out takes its step, a fade to
/// takes it and an alpha, and a flight through a strip, for an object that `flies`, its width and speed. A mode that
/// the object does not know may take either count.
Arguments transitionArguments(const Statement& statement, bool flies);
/// Starts the fade "(name,mode,step,target)" on the object that `find` gives, if there is one, and checks its
/// arguments. An unknown mode halts before `find` is asked, so that the statement has one error line.
Flow startFade(VScript& script, const Statement& statement,
               const std::function<std::shared_ptr<DisplayObject>()>& find);
/// Whether so many steps would cover the distance within anybody's patience.
bool wouldEnd(double distance, double step);

}  // namespace varnel
