/*
 * Draws one officer's row and switches it between a chosen and an unchosen look. Each switch
 * redraws the row first and then reports the officer's number and the new state to the callback,
 * so the row itself keeps no list of choices. The unit picture is cut from the officer's battle
 * sheet.
 */
#include "game/windows/v_halvek_character_pre_war.h"

#include <cmath>
#include <utility>

#include "engine/display/v_image.h"
#include "game/windows/pieces/basics.h"

namespace varnel {
namespace {

constexpr Rect kRow{0, 0, 700, 72};
constexpr double kColumnWidth = 70;
constexpr double kNameY = 50;
constexpr PixelRect kStandingFrame{0, 288, 48, 48};

struct Look {
  Ink fill;
  Ink outline;
  Point picture;
  TextStyle name;
};
constexpr Look kUnchosen{Ink::filled(kWhite, 0.1), Ink::outline(kWhite, 0.2), {11, 0}, TextStyle::bold(14)};
constexpr Look kChosen{Ink::filled(kBlack, 0.3), Ink::outline(kBlack, 0.4), {15, 4}, TextStyle::bold(14, kLightGrey)};

}  // namespace

VHalvekCharacterPreWar::VHalvekCharacterPreWar(VHalvekObject& game, MemberPtr officer, Toggled toggled)
    : member(std::move(officer)),
      toggled_(std::move(toggled)),
      shape_(add<VShape>()),
      bitmap_(add<VBitmap>(unitPicture(game, member->index))),
      name_(add<VLabel>()) {
  // The name gets its text here, and its width is needed next. A name 29 wide gives (70 - 29) / 2
  // = 20.5, cut to 20 to stay on whole pixels.
  showChoice();
  name_->moveTo({std::trunc((kColumnWidth - name_->width()) / 2), kNameY});
  if (member->must == 1) {
    // No listener is added in this case, so the choice cannot be undone by a tap. The callback
    // runs while the row is still being constructed.
    onSelect();
  } else {
    addEventListener(Event::POINTER_UP, [this] { onSelect(); });
  }
}

int VHalvekCharacterPreWar::battleSheet(const VHalvekObject& game, int memberIndex) {
  return game.tables.chara[memberIndex].battleSheet;
}

BitmapPtr VHalvekCharacterPreWar::unitPicture(VHalvekObject& game, int memberIndex) {
  const BitmapPtr sheet = game.pictures.sheet(game.pictures.charaMOVList, battleSheet(game, memberIndex));
  return VImage::getBitmapDataByDraw(sheet, kStandingFrame);
}

void VHalvekCharacterPreWar::onSelect() {
  isSelect_ = !isSelect_;
  showChoice();
  toggled_(member->index, isSelect_);
}

void VHalvekCharacterPreWar::showChoice() {
  const Look& look = isSelect_ ? kChosen : kUnchosen;
  // The inks are translucent and would add up over earlier ones if the shape were not cleared.
  shape_->graphics.clear();
  VDisplay::drawRect(shape_->graphics, kRow, look.fill);
  VDisplay::drawRect(shape_->graphics, kRow, look.outline);
  bitmap_->moveTo(look.picture);
  name_->setHtmlText(look.name.html(member->name));
}

}  // namespace varnel
