/*
 * Gives the command families their common steps: looking up pictures, reading pairs of arguments,
 * binding events, applying filters and starting fades. Arguments are read from the statement by
 * position, and objects come from the registries in `script.scriptArray` or from the caller.
 * Functions that return a `Flow` can end a handler, which passes the result straight on. An object
 * that is null is no error here: nothing is done and the script continues.
 */
#include "script/commands/command_helpers.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/display/v_filter.h"
#include "platform/io/data_error.h"
#include "script/commands/script_function.h"

namespace varnel {

// Exactly 20,000 things still pass, and 20,001 halt. `enterInLayer` counts after it has added, so
// the thing that goes over the limit is already in the layer.
Flow haltIfCrowded(const VScript& script, const Statement& statement, std::size_t things) {
  constexpr std::size_t kMostThings = 20'000;
  return things > kMostThings ? script.halt(statement, "more than 20,000 things are in one place") : Flow::Continue;
}

// A given pack decides where to look: `bitmapdataList` is not tried as well when the pack lacks
// the picture.
BitmapPtr findPicture(const VScript& script, const std::string& name, const std::optional<std::string>& pack) {
  const VScriptArray& registries = script.scriptArray;
  return pack ? VGlobal::getBitmapData(registries.swfList.find(*pack).get(), name)
              : registries.bitmapdataList.find(name);
}

BitmapPtr pictureAt(const VScript& script, const Statement& statement, std::size_t name, std::size_t pack) {
  return findPicture(script, statement.argument(name), statement.given(pack));
}

BitmapPtr namedPictureAt(VScript& script, const Statement& statement, std::size_t name, std::size_t pack) {
  const std::string& picture = statement.argument(name);
  const std::optional<std::string> packName = statement.given(pack);
  std::string reason;
  if (!packName) {
    if (BitmapPtr loaded = script.scriptArray.bitmapdataList.find(picture)) return loaded;
    reason = fmt::format("no picture {} is loaded", picture);
  } else if (const auto* root = script.scriptArray.swfList.find(*packName).get(); !root) {
    reason = fmt::format("no pack {} is loaded", *packName);
  } else {
    // Looked up and decoded here rather than through `VGlobal::getBitmapData`, so that a refusal keeps its reason.
    const ResourcePackRoot::Export* entry = nullptr;
    // `entry` is set once the lookup has succeeded, so a null `entry` in the handler means that
    // the lookup threw, and a set one that making the picture did.
    try {
      entry = &root->getClassByName(picture);
      return entry->newPicture();
    } catch (const DataError& error) {
      reason = entry ? fmt::format("the pack {} holds {}, but {}", *packName, picture, error.what())
                     : fmt::format("the pack {} has no picture {}", *packName, picture);
    }
  }
  if (picture.empty()) return nullptr;  // Nothing is named: an empty image, or a button of its label alone.
  // The reason is also the subject of the report, so that statements failing over the same name
  // for the same reason share one line.
  script.skipOnce(statement, reason, reason);
  return nullptr;
}

// Each coordinate is checked alone, and an infinity becomes 0 too: NaN and 5 give (0, 5).
Point pointAt(const Statement& statement, std::size_t position) {
  const auto finite = [](double value) { return std::isfinite(value) ? value : 0; };
  return {finite(statement.number(position)), finite(statement.number(position + 1))};
}

std::string addressAt(const Statement& statement, std::size_t position) {
  return statement.argument(position) + "://" + statement.argument(position + 1);
}

// The listener runs long after this statement, so it keeps copies of the function's name and of
// the statement. It holds `script` by reference, which must therefore outlive the listener.
Flow bindFunction(VScript& script, EventDispatcher* object, EventType type, const Statement& statement) {
  if (object) {
    object->addEventListener(type, [&script, function = statement.argument(1), binding = Statement(statement)] {
      ScriptFunction::callBound(script, function, binding);
    });
  }
  return Flow::Continue;
}

Flow setPresetFilter(DisplayObject* object, const Statement& statement) {
  const std::optional<Filter> preset = VFilter::preset(statement.argument(1));
  if (object && preset) VFilter::setFilter(*object, *preset);
  return Flow::Continue;
}

// The limit is 8,640,000 steps: a distance of 1 takes 100 steps of 0.01, but 10,000,000 of
// 0.0000001, which is refused. A step of 0 or less fails before the division, and a NaN fails the
// comparison.
bool wouldEnd(double distance, double step) {
  constexpr double kTicksInADay = 24 * 60 * 60 * 100;
  return step > 0 && std::abs(distance) / step < kTicksInADay;
}

Arguments transitionArguments(const Statement& statement, bool flies) {
  const std::string& mode = statement.argument(1);
  if (mode == "fadeIn" || mode == "fadeOut") return {3};
  if (mode == "fadeTo" || (flies && mode == "fly")) return {4};
  return {3, 4};
}

Flow startFade(VScript& script, const Statement& statement,
               const std::function<std::shared_ptr<DisplayObject>()>& find) {
  // Only fades come here: a layer's flight goes its own way, and an image has none.
  const ArgumentsCheck check(script, statement, transitionArguments(statement, false));
  const std::string& mode = statement.argument(1);
  if (mode != "fadeIn" && mode != "fadeOut" && mode != "fadeTo") return script.halt(statement, "no such transition");
  const std::shared_ptr<DisplayObject> object = find();
  if (!object) return Flow::Continue;

  const double step = statement.number(2);
  // A fade in runs from 0 to 1 and a fade out from 1 to 0, whatever the alpha is now. "fadeTo"
  // starts from the present alpha: from 0.25 to 0.75 by 0.05 is a distance of 0.5, or 10 steps.
  const double start = mode == "fadeTo" ? object->alpha : mode == "fadeIn" ? 0 : 1;
  const double target = mode == "fadeTo" ? statement.number(3) : 1 - start;
  if (!wouldEnd(target - start, step)) return script.skip(statement, "the fade would never end");
  // The script waits from here on, so the fade is given the resumer. The earlier exits start no
  // fade and must not return `Wait`.
  script.global.manager.fadeFromTo(object, start, target, step, script.resumer());
  return Flow::Wait;
}

}  // namespace varnel
