/*
 * Runs the `Animation` statements, which cut a picture into frames and play them in a layer.
 * `analysis` picks the handler by the operation's name, and `add` enters the player in
 * `animationList`, where `action` and `remove` find it by its first argument later.
 */
#include "script/commands/script_animation.h"

#include <utility>

#include "engine/motion/v_animation_movie.h"
#include "script/commands/command_helpers.h"
#include "script/operations.h"

namespace varnel {
namespace {

Flow add(VScript& script, const Statement& statement) {
  const auto layer = enteredLayer(script, statement);
  if (!layer) return Flow::Continue;
  // The layer is checked first, so a statement without one does not report its picture as well.
  // The pack at position 8 may be missing, as the count of 8 below allows.
  const BitmapPtr sheet = namedPictureAt(script, statement, 2, 8);
  if (!sheet) return Flow::Continue;

  FrameTable frames = VImage::divideByCopyPixels(sheet, statement.integer(3), statement.integer(4));
  // The player is entered all the same, showing nothing, so that the statements about it find it.
  if (hasMissingFrames(frames)) script.skip(statement, DecodedBudget::refusal("its frames"));
  const auto animation = std::make_shared<VAnimation>(std::move(frames));
  const auto movie = std::make_shared<VAnimationMovie>(script.global.stage, animation, statement.integer(5));
  movie->setXy(statement.coordinate(6));
  return enterInLayer(script, *layer, script.scriptArray.animationList, statement, movie);
}

// Unlike `add`, which reports a missing layer, this passes over an unknown name in silence.
Flow action(VScript& script, const Statement& statement) {
  if (const auto movie = script.scriptArray.animationList.find(statement.argument(0)))
    movie->setAction(statement.integer(1));
  return Flow::Continue;
}

Flow remove(VScript& script, const Statement& statement) {
  return removeEntered(script.scriptArray.animationList, statement);
}

}  // namespace

Flow ScriptAnimation::analysis(VScript& script, const Statement& statement) {
  // The table is built at the first call and shared by all later ones.
  static const Operations operations{
      {"Animation.add", add, {8, 9}},
      {"Animation.action", action, {2}},
      {"Animation.remove", remove, {1}},
  };
  return operations.run(script, statement);
}

}  // namespace varnel
