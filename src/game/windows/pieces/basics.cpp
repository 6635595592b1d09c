/*
 * Builds the small parts that windows share: the dimmed stage, framed panels, buttons, scrolling
 * views and the lookup of a list row from the pointer. addButton and addScrollView place a widget,
 * attach it to the parent and hand it back for further setup, while labelledButton only makes one,
 * which still needs a parent.
 */
#include "game/windows/pieces/basics.h"

#include <utility>

#include "engine/display/v_bitmap.h"

namespace varnel {

void dimStage(Container& screen, double alpha) { VDisplay::drawRect(screen.graphics, kStage, wash(kBlack, alpha)); }

void addPanel(VHalvekObject& game, Container& parent, const Rect& place) {
  addPicture(parent, game.getBoxBitmapData(toInteger(place.width), toInteger(place.height)), place.origin());
}

std::shared_ptr<VButton> addButton(Container& parent, std::shared_ptr<VButton> button, Point at, Listener released) {
  button->moveTo(at);
  button->addEventListener(Event::POINTER_UP, std::move(released));
  parent.addChild(button);
  return button;
}

std::shared_ptr<VButton> labelledButton(std::string_view label, const BitmapPtr& up) {
  auto button = std::make_shared<VButton>(up);
  button->labelColor = "#ffffff";
  button->label(label);
  return button;
}

std::shared_ptr<VScrollbar> addScrollView(VHalvekObject& game, Container& parent, std::shared_ptr<VSprite> list,
                                          const Rect& view, int barWidth) {
  auto scroll =
      parent.add<VScrollbar>(game.global.stage, std::move(list), Size{view.width, view.height}, barWidth, false);
  scroll->moveTo(view.origin());
  return scroll;
}

std::optional<std::size_t> rowUnderPointer(const Stage& stage, const DisplayObject& list, double rowHeight,
                                           std::size_t count) {
  const int row = toInteger(stage.pointerIn(list).y / rowHeight);
  // cmp_less compares the signed row with the unsigned count by value. With rows 30 high and a
  // count of 3, a y of 65 gives row 2, while 95 gives 3 and so no row.
  return row >= 0 && std::cmp_less(row, count) ? std::optional<std::size_t>(row) : std::nullopt;
}

}  // namespace varnel
