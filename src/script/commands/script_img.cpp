/*
 * Places still pictures in layers and changes, fades, moves and removes them by name.
 * ScriptImg::analysis hands each statement to the handler its table gives for the operation, and
 * the handlers share the name list imgList. The returned Flow steers the script: a move returns
 * Wait and gives the manager a resumer to go on with, while a change or a move whose picture is
 * not found returns Continue.
 */
#include "script/commands/script_img.h"

#include <cmath>

#include "engine/display/v_bitmap.h"
#include "script/commands/command_helpers.h"
#include "script/operations.h"

namespace varnel {
namespace {

std::shared_ptr<VBitmap> enteredImage(const VScript& script, const Statement& statement) {
  return entered(script, script.scriptArray.imgList, statement, "image");
}

/// To the width at `position` and the height after it, as far as they are given.
void resize(VBitmap& image, const Statement& statement, std::size_t position) {
  if (statement.has(position)) image.setWidth(statement.number(position));
  if (statement.has(position + 1)) image.setHeight(statement.number(position + 1));
}

Flow add(VScript& script, const Statement& statement) {
  const auto layer = enteredLayer(script, statement);
  if (!layer) return Flow::Continue;
  const auto image = std::make_shared<VBitmap>(namedPictureAt(script, statement, 2, 8));
  // Arguments 3 and 4 are the place, 5 and 6 the size, 7 the alpha. With just the five required
  // arguments, resize finds nothing at 5 and 6 and leaves the size alone.
  image->moveTo(pointAt(statement, 3));
  resize(*image, statement, 5);
  if (const double alpha = statement.number(7); std::isfinite(alpha)) image->alpha = alpha;
  return enterInLayer(script, *layer, script.scriptArray.imgList, statement, image);
}

Flow changeData(VScript& script, const Statement& statement) {
  if (const auto image = enteredImage(script, statement)) {
    // The same object takes the new bitmap, so it stays in its layer and under its name. The size
    // follows, if given.
    image->bitmapData = namedPictureAt(script, statement, 1, 4);
    resize(*image, statement, 2);
  }
  return Flow::Continue;
}

Flow transition(VScript& script, const Statement& statement) {
  return startFade(script, statement, [&] { return enteredImage(script, statement); });
}

Flow moveTo(VScript& script, const Statement& statement) {
  const auto image = enteredImage(script, statement);
  // Waiting here would hold the script for a move that never starts.
  if (!image) return Flow::Continue;
  const VCoordinate target = statement.coordinate(1);
  // The way is a difference, not a place: from (10, 10) to (40, 50) it is (30, 40), so wouldEnd is
  // asked about a distance of 50.
  const Point way = target.point() - image->position();
  const double speed = statement.number(3);
  // At a speed of 0 a move ends where it begins.
  if (speed != 0 && !wouldEnd(std::hypot(way.x, way.y), speed))
    return script.skip(statement, "the move would never end");
  script.global.manager.moveTo(image, target, speed, script.resumer());
  return Flow::Wait;
}

Flow remove(VScript& script, const Statement& statement) {
  return removeEntered(script.scriptArray.imgList, statement);
}

}  // namespace

Flow ScriptImg::analysis(VScript& script, const Statement& statement) {
  static const Operations operations{
      {"Img.add", add, {5, 9}},
      {"Img.changeData", changeData, {2, 5}},
      // Its mode decides its arguments.
      {"Img.transition", transition},
      {"Img.moveTo", moveTo, {4}},
      {"Img.remove", remove, {1}},
  };
  return operations.run(script, statement);
}

}  // namespace varnel
