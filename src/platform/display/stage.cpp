/*
 * Turns frame ticks and raw pointer positions into events on the display list. A pointer call
 * takes in its position and searches the scene afresh; the path from the target up to the root is
 * kept in hovered_, and a change of target is told before the call's own event. Listeners may
 * change or destroy the scene at any step, so the stage keeps weak handles between calls and
 * strong ones while it sends.
 */
#include "platform/display/stage.h"

#include <algorithm>
#include <utility>

#include "platform/display/hit_test.h"
#include "platform/display/state_button.h"
#include "platform/display/text_field.h"

namespace varnel {
namespace {

using Path = std::vector<std::shared_ptr<DisplayObject>>;

std::string linkUnder(const DisplayObject& object, Point pointer) {
  const auto* field = dynamic_cast<const TextField*>(&object);
  return field ? field->linkAt(field->globalToLocal(pointer)) : "";
}

/// `window` is what the masks above the object leave of the stage.
void collectTexts(const DisplayObject& object, const Matrix& outer, Rect window, std::vector<ShownText>& texts) {
  if (!object.visible || !(object.alpha > 0)) return;
  // The window is a copy, so a mask narrows it for this object and its children but not for its
  // siblings.
  if (const auto mask = object.mask()) window = window.intersected(mask->globalMatrix().apply(mask->bounds()));
  const Matrix matrix = outer.after(object.matrix());

  if (const auto* field = dynamic_cast<const TextField*>(&object)) {
    ShownText shown{matrix.apply(field->bounds()), field->text()};
    if (!shown.text.empty() && !shown.place.intersected(window).isEmpty()) texts.push_back(std::move(shown));
  }
  for (const auto& child : object.shownChildren()) collectTexts(*child, matrix, window, texts);
}

}  // namespace

void Stage::addFrameListener(DisplayObject& object, Listener listener) {
  // An object that has dropped its listeners gives up its place in the order.
  const bool hasPlace = object.frameHandle_ && object.hasEventListener(Event::ENTER_FRAME);
  object.addEventListener(Event::ENTER_FRAME, std::move(listener));
  if (hasPlace) return;
  // The object owns the handle and the list holds it weakly, so the entry expires with the object.
  // Replacing a handle left over from dropped listeners expires the old entry too, and the object
  // is not notified twice a frame.
  object.frameHandle_ = std::make_shared<DisplayObject*>(&object);
  frameListeners_.push_back(object.frameHandle_);
}

void Stage::enterFrame() {
  // Listeners may register other objects while this runs, so it walks a copy; an object they add
  // has its first turn on the next frame.
  for (const auto& listening : std::vector(frameListeners_)) {
    if (listening.expired()) continue;
    const auto object = shared(**listening.lock());
    object->notify({.type = Event::ENTER_FRAME, .target = object.get()}, false);
    if (!object->hasEventListener(Event::ENTER_FRAME)) object->frameHandle_ = nullptr;
  }
  std::erase_if(frameListeners_, [](const auto& listening) { return listening.expired(); });

  // The scene may have changed under a pointer that rests.
  if (pointer_) updateHover();
}

void Stage::send(DisplayObject& target, EventType type, int delta) {
  // ROLL_OUT is sent to each object left, so bubbling would also reach ancestors that the pointer
  // is still over.
  target.dispatchEvent({.type = type, .bubbles = type != Event::ROLL_OUT, .delta = delta});
}

std::shared_ptr<DisplayObject> Stage::updateHover() {
  Path now;
  DisplayObject* const found = pointerTarget(*this, pointer());
  for (DisplayObject* object = found ? found : this; object; object = object->parent()) now.push_back(shared(*object));
  Path before;
  for (const auto& object : hovered_) before.push_back(object.lock());
  // Stored before anything is sent, so that a listener that moves the pointer starts from the new
  // path.
  hovered_.assign(now.begin(), now.end());

  std::shared_ptr<DisplayObject> left = before.empty() ? nullptr : before.front();
  if (left == now.front()) return left;
  if (auto* button = dynamic_cast<StateButton*>(left.get())) button->hovered_ = false;
  if (auto* button = dynamic_cast<StateButton*>(found)) button->hovered_ = true;

  if (left) send(*left, Event::POINTER_OUT);
  // Moving between two buttons of one panel sends ROLL_OUT to the first button but not to the
  // panel, which is on both paths.
  for (const auto& object : before) {
    if (object && std::ranges::find(now, object) == now.end()) send(*object, Event::ROLL_OUT);
  }
  send(*now.front(), Event::POINTER_OVER);
  return now.front();
}

void Stage::pointerMove(Point position) {
  pointer_ = position;
  send(*updateHover(), Event::POINTER_MOVE);
}

void Stage::pointerDown(Point position) {
  pointerMove(position);
  // Searched again, since a listener to the move may have changed what lies here.
  const auto target = updateHover();
  pressed_ = target;
  if (auto* button = dynamic_cast<StateButton*>(target.get())) button->pressed_ = true;
  send(*target, Event::POINTER_DOWN);
}

void Stage::pointerUp(Point position) {
  if (pointer_ != position) pointerMove(position);
  const auto pressed = std::exchange(pressed_, {}).lock();
  if (auto* button = dynamic_cast<StateButton*>(pressed.get())) button->pressed_ = false;

  const auto target = updateHover();
  // Read before POINTER_UP, whose listeners may change the text. The target is never null, so a
  // pressed object that is gone matches nothing.
  const std::string link = target == pressed ? linkUnder(*target, position) : "";
  send(*target, Event::POINTER_UP);

  constexpr std::string_view kEventLink = "event:";
  // The address event:next is dispatched as the text "next"; one without the prefix dispatches
  // nothing.
  if (link.starts_with(kEventLink)) {
    target->dispatchEvent({.type = Event::LINK, .bubbles = true, .text = link.substr(kEventLink.size())});
  }
}

void Stage::wheel(Point position, int notches) {
  pointerMove(position);
  send(*updateHover(), Event::WHEEL, notches);
}

bool Stage::wantsHandCursor() const {
  return std::ranges::any_of(hovered_, [this](const std::weak_ptr<DisplayObject>& entry) {
    const auto object = entry.lock();
    if (!object) return false;
    const auto* container = dynamic_cast<const Container*>(object.get());
    return container ? container->handCursor
                     : dynamic_cast<const StateButton*>(object.get()) || !linkUnder(*object, pointer()).empty();
  });
}

std::vector<ShownText> Stage::shownTexts() const {
  std::vector<ShownText> texts;
  collectTexts(*this, {}, kStage, texts);
  return texts;
}

}  // namespace varnel
