/*
 * Builds the tree of layers, draws figures in them and sets them moving. ScriptLayer::analysis
 * picks a handler by operation; the drawing operations all pass through draw, which finds the
 * layer and lends its surface to a shape function fixed at compile time. Layers are known by name
 * in layerList, while their contents are registered in the lists for pictures, texts, buttons and
 * radio groups. Removing or clearing a layer therefore has to release those names as well, which
 * removeFromArray does.
 */
#include "script/commands/script_layer.h"

#include "engine/display/v_bitmap.h"
#include "engine/display/v_display.h"
#include "engine/widgets/v_radio.h"
#include "engine/widgets/v_text_field.h"
#include "script/commands/command_helpers.h"
#include "script/operations.h"

namespace varnel {
namespace {

/// Drawing and disposal recurse through the layers.
constexpr int kDeepestLayer = 200;

// Counts the parents above the object by recursion, so an object without a parent has depth 0 and
// its child depth 1.
int depthOf(const DisplayObject& object) { return object.parent() ? 1 + depthOf(*object.parent()) : 0; }

Flow add(VScript& script, const Statement& statement) {
  const auto parent = enteredLayer(script, statement);
  if (!parent) return Flow::Continue;
  // The depth tested is the parent's: one at depth 200 still takes a layer, which then lies at
  // 201, and one at 201 halts the script. The test comes before the new layer exists, so nothing
  // has to be undone.
  if (depthOf(*parent) > kDeepestLayer) return script.halt(statement, "layers are nested absurdly deep");
  const auto layer = std::make_shared<VSprite>();
  layer->moveTo(pointAt(statement, 2));
  return enterInLayer(script, *parent, script.scriptArray.layerList, statement, layer);
}

/// Releases the names of the pictures, texts, buttons and radio groups inside. Those of layers stay.
void removeFromArray(VScriptArray& registries, const Container& layer) {
  // The walk reads the names from the children themselves, so it must run while they are still in
  // the layer. The first cast that fits decides the list. A radio group is released as a whole,
  // without a visit to its options, while a plain sprite is entered in turn.
  for (const auto& child : layer.children()) {
    const DisplayObject* object = child.get();
    if (dynamic_cast<const VRadio*>(object)) {
      registries.radioList.release(child->name);
    } else if (const auto* inner = dynamic_cast<const VSprite*>(object)) {
      removeFromArray(registries, *inner);
    } else if (dynamic_cast<const VButton*>(object)) {
      registries.btnList.release(child->name);
    } else if (dynamic_cast<const VBitmap*>(object)) {
      registries.imgList.release(child->name);
    } else if (dynamic_cast<const VTextField*>(object)) {
      registries.textList.release(child->name);
    }
  }
}

Flow remove(VScript& script, const Statement& statement) {
  // The name is the whole argument text, trimmed, and not argument 0.
  const std::string name(VString::trim(statement.argumentText));
  const auto layer = script.scriptArray.layerList.find(name);
  if (!layer) return Flow::Continue;
  if (layer == script.scriptLayer) return script.skip(statement, "the script layer can be cleared, but not removed");
  // The strip made by fly is a child of the script layer, not of the layer it masks. It would stay
  // behind there if the layer alone were removed.
  if (const auto strip = layer->mask()) script.scriptLayer->removeChild(*strip);
  removeFromArray(script.scriptArray, *layer);
  layer->removeFromParent();
  script.scriptArray.layerList.release(name);
  return Flow::Continue;
}

Flow clear(VScript& script, const Statement& statement) {
  if (const auto layer = script.scriptArray.layerList.find(VString::trim(statement.argumentText))) {
    // Names first, as they are read from the children. The layer's own name is kept in layerList,
    // so later statements can go on using the layer, which is the difference from remove. The
    // script layer is allowed here.
    removeFromArray(script.scriptArray, *layer);
    layer->die();
  }
  return Flow::Continue;
}

Flow setFilter(VScript& script, const Statement& statement) {
  return setPresetFilter(enteredLayer(script, statement).get(), statement);
}

Rect rectOf(const Statement& statement) {
  // Arguments 1 and 2 are the corner, 3 and 4 the width and height, not the opposite corner.
  const Point corner = statement.coordinate(1).point();
  const Point size = statement.coordinate(3).point();
  return {corner.x, corner.y, size.x, size.y};
}

// Keeps the lowest 24 bits, so 0xFF112233 becomes 0x112233 and -1 becomes 0xFFFFFF.
Rgb colourAt(const Statement& statement, std::size_t position) { return statement.integer(position) & 0xFFFFFF; }

void rect(Graphics& surface, const Statement& statement) {
  VDisplay::drawRect(surface, rectOf(statement), Ink::filled(colourAt(statement, 5), statement.number(6)));
}

void rectLine(Graphics& surface, const Statement& statement) {
  // Argument 6 is read as a whole number and goes behind a fixed 1, whereas rect passes it,
  // fraction included, directly after the colour.
  VDisplay::drawRect(surface, rectOf(statement), Ink::outline(colourAt(statement, 5), 1, statement.integer(6)));
}

template <bool fill>
void roundRect(Graphics& surface, const Statement& statement) {
  const Point ellipse = statement.coordinate(5).point();
  // The factor 1.0 turns the whole number into a double, because a brace list does not accept the
  // narrowing from an integer variable.
  VDisplay::drawRoundRect(surface, rectOf(statement), {fill, colourAt(statement, 7), 1, 1.0 * statement.integer(8)},
                          {ellipse.x, ellipse.y});
}

void gradient(Graphics& surface, const Statement& statement) {
  VDisplay::drawRectGradient(surface, rectOf(statement), colourAt(statement, 5), colourAt(statement, 6));
}

template <bool fill>
void triangle(Graphics& surface, const Statement& statement) {
  const std::array corners{statement.coordinate(1).point(), statement.coordinate(3).point(),
                           statement.coordinate(5).point()};
  VDisplay::drawTriangle(surface, corners, {fill, colourAt(statement, 7), statement.number(8)});
}

template <auto shape>
Flow draw(VScript& script, const Statement& statement) {
  // One instance exists for each shape in the table. The figures add up over the life of the
  // surface, so their number is tested after every drawing, and the figure that goes over the
  // limit has already been drawn when the script is halted.
  const auto layer = enteredLayer(script, statement);
  if (!layer) return Flow::Continue;
  shape(layer->graphics, statement);
  return haltIfCrowded(script, statement, layer->graphics.figures().size());
}

/// The layer shows only within a strip, through which it passes from right to left again and again.
void fly(VScript& script, VSprite& layer, double width, double speed) {
  const auto strip = script.scriptLayer->add<VSprite>();
  VDisplay::drawRect(strip->graphics, {0, 0, width, layer.height()}, Ink::filled(0x000000));
  strip->moveTo(layer.position());
  layer.setMask(strip);
  // The bounds are copied at the start and stay fixed. For a layer 500 wide at x 100 and a strip
  // 300 wide, they are 100 and 400. At speed 4 the layer reaches -400 after 125 frames, its right
  // edge then at the strip's left one, and starts again at 400.
  script.global.stage.addFrameListener(layer, [&layer, speed, left = strip->x, right = strip->x + strip->width()] {
    layer.x -= speed;
    if (layer.x <= left - layer.width()) layer.x = right;
  });
}

Flow transition(VScript& script, const Statement& statement) {
  if (statement.argument(1) != "fly")
    return startFade(script, statement, [&] { return enteredLayer(script, statement); });
  // The table sets no argument count for this operation, so the flying mode checks its own here.
  const ArgumentsCheck check(script, statement, transitionArguments(statement, true));
  const auto layer = enteredLayer(script, statement);
  // The strip is added to the script layer, which would then be masked by its own child.
  if (layer == script.scriptLayer)
    return script.skip(statement, "the script layer cannot fly through a strip of its own");
  // No place is meant: the pair is read as the width at 2 and the speed at 3. The flight has no
  // end, so the script does not wait for it.
  const Point widthAndSpeed = pointAt(statement, 2);
  if (layer) fly(script, *layer, widthAndSpeed.x, widthAndSpeed.y);
  return Flow::Continue;
}

}  // namespace

Flow ScriptLayer::analysis(VScript& script, const Statement& statement) {
  static const Operations operations{
      {"Layer.add", add, {4}},
      {"Layer.remove", remove, {1}},
      {"Layer.clear", clear, {1}},
      {"Layer.setFilter", setFilter, {2}},
      {"Layer.drawRect", draw<rect>, {7}},
      {"Layer.drawRectLine", draw<rectLine>, {7}},
      // The corners may be left off, and the colour and the line with them.
      {"Layer.drawRoundRect", draw<roundRect<true>>, {5, 9}},
      {"Layer.drawRoundRectLine", draw<roundRect<false>>, {5, 9}},
      {"Layer.drawRectGradient", draw<gradient>, {7}},
      {"Layer.drawTriangle", draw<triangle<true>>, {9}},
      {"Layer.drawTriangleLine", draw<triangle<false>>, {9}},
      // Its mode decides its arguments.
      {"Layer.transition", transition},
  };
  return operations.run(script, statement);
}

}  // namespace varnel
