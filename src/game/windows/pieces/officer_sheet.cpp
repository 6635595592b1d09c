/*
 * Draws the pieces that describe an officer or goods onto the layer given to the constructor. The
 * public methods turn a position into rows of icons, texts, bars or plates, and the private
 * addIcon and addBar do the drawing that several of them share. Nothing is remembered between
 * calls: positions come in as arguments, and the sheet keeps only references, so the game and the
 * layer must outlive it.
 */
#include "game/windows/pieces/officer_sheet.h"

#include <fmt/format.h>

#include "engine/display/v_bitmap.h"

namespace varnel {
namespace {

constexpr PerStat<std::string_view> kIcons{{"menu_icon_attack.png", "menu_icon_strategy.png", "shield.png", "ring.png",
                                            "flag.png", "hert.png", "fan.png", "menu_icon_move.png"}};
constexpr PerBattleStat<std::string_view> kAttributeCaptions{{"武力", "智力", "统帅", "敏捷", "运气"}};

constexpr Point kPlateText{10, 2};
constexpr int kFaceSize = 120;
constexpr int kFaceMargin = 5;
constexpr Rect kNamePlate{0, 135, 130, 30};
constexpr Rect kLevelPlate{0, 165, 130, 30};

constexpr Point kRowStep{0, 30};
constexpr Rect kIcon{0, 0, 20, 20};
constexpr Point kStatText{40, 0};
constexpr Point kAttributeValue{50, 0};

constexpr int kFullExp = 100;
constexpr Rect kBar{40, 5, 100, 10};
constexpr Point kBarText{150, 0};
constexpr Ink kBarFill = Ink::filled(0xFF0000);
constexpr Ink kBarFrame = Ink::outline(kLightGrey, 1, 2);

constexpr Rect kSlotFrame{0, 0, 250, 70};
constexpr Rect kFirstSlot{10, 10, 50, 50};
constexpr double kSlotStep = 60;
constexpr Rgb kSlotShade = 0x333333;

}  // namespace

void OfficerSheet::addPlate(const Rect& place, std::string_view text) const {
  addPanel(game_, layer_, place);
  addLabel(layer_, text, place.origin() + kPlateText, kHeading);
}

void OfficerSheet::addHead(const VHalvekMember& officer, int face, Point at) const {
  // The panel measures 120 + 2 * 5 = 130, the width of the plates, and the name plate at 135
  // leaves a gap of 5 below it. Without a picture for the face, the panel stays blank and the
  // plates are still added.
  const BitmapPtr panel = game_.getBoxBitmapData(kFaceSize + 2 * kFaceMargin, kFaceSize + 2 * kFaceMargin);
  if (const BitmapPtr picture = game_.pictures.face(face)) {
    panel->copyPixels(*picture, {0, 0, kFaceSize, kFaceSize}, kFaceMargin, kFaceMargin);
  }
  addPicture(layer_, panel, at);
  addPlate(kNamePlate + at, officer.name);
  addPlate(kLevelPlate + at, fmt::format("Lv.{}", officer.lv));
}

void OfficerSheet::addBars(const VHalvekMember& officer, Point at) const {
  const Point troopsRow = at + kRowStep;
  const Point strategyRow = troopsRow + kRowStep;
  addLabel(layer_, "Exp", at, kValue);
  addBar(officer.exp(), kFullExp, at);
  // The troops' heart in the bars alone is drawn as it is, without smoothing.
  addIcon(Stat::Hp, troopsRow, false);
  addBar(officer.troops, officer.maxTroops(), troopsRow);
  addIcon(Stat::Mp, strategyRow);
  addBar(officer.strategy, officer.maxStrategy(), strategyRow);
}

void OfficerSheet::addBar(int value, int maximum, Point row) const {
  const Rect frame = kBar + row;
  // The fill grows from the right, and past the frame for a value above the maximum.
  const double length = maximum == 0 ? 0 : toInteger(value * frame.width / maximum);
  // With 30 of 120, the length is 30 * 100 / 120 = 25, so the fill covers x 115 to 140 of the row.
  // A maximum of 0 gives length 0, which avoids the division, and nothing is filled.
  if (length > 0)
    VDisplay::drawRect(layer_.graphics, {frame.right() - length, frame.y, length, frame.height}, kBarFill);
  // The frame is drawn after the fill, so that the fill does not cover its outline.
  VDisplay::drawRect(layer_.graphics, frame, kBarFrame);
  addLabel(layer_, fraction(value, maximum), row + kBarText, kValue);
}

void OfficerSheet::addAttributes(const VHalvekMember& officer, Point at) const {
  for (const Stat stat : kBattleStats) {
    addLabel(layer_, kAttributeCaptions[stat], at, TextStyle::bold(kValue.size));
    addLabel(layer_, std::to_string(officer.attributes[stat]), at + kAttributeValue, kValue);
    at = at + kRowStep;
  }
}

void OfficerSheet::addStat(Stat stat, std::string_view text, Point at) const {
  addIcon(stat, at);
  addLabel(layer_, text, at + kStatText, kValue);
}

Point OfficerSheet::addBattleStats(const std::function<std::string(Stat)>& textOf, Point at) const {
  for (const Stat stat : kBattleStats) {
    addStat(stat, textOf(stat), at);
    at = at + kRowStep;
  }
  // The position has moved on past the last row: five rows from y 100 return y 250.
  return at;
}

void OfficerSheet::addIcon(Stat stat, Point at, bool smoothed) const {
  addScaledPicture(layer_, game_.pictures.img(kIcons[stat]), kIcon + at)->smoothing = smoothed;
}

void OfficerSheet::addSlots(const VHalvekMember& officer, Point at) const {
  game_.setBox(kSlotFrame + at, layer_);
  for (const Slot slot : kSlots) {
    const Rect square = slotSquare(slot, at);
    VDisplay::drawRectGradient(layer_.graphics, square, kWhite, kSlotShade);
    // An empty slot keeps its gradient square, and the item table is only asked about a filled
    // one.
    if (const SlotContent& content = officer.slot(slot); content.isFilled()) {
      addScaledPicture(layer_, game_.pictures.item(game_.tables.item[content.item].icon), square);
    }
  }
}

Rect OfficerSheet::slotSquare(Slot slot, Point row) {
  // The slot's enum value is its column: value 3 starts at 10 + 3 * 60 = 190 and ends at 240,
  // inside the frame's 250. Reordering the enum would move the pictures.
  return kFirstSlot + row + Point{kSlotStep * static_cast<int>(slot), 0};
}

std::string OfficerSheet::fraction(long long part, long long whole) { return fmt::format("{}/{}", part, whole); }

}  // namespace varnel
