/*
 * Lets the player equip party officers from the shared inventory and take pieces off again.
 * setProfile() is the common refresh: it selects a member, empties both layers and rebuilds the
 * profile and the list of usable pieces. canItemList_ maps rows of that list to positions in
 * game.itemsList, so a change to the inventory must be followed by setProfile(), or rows would
 * point at the wrong pieces. setItem() and takeOffPointedSlot() both go through replaceContent()
 * and then refresh.
 */
#include "game/windows/equipment_window.h"

#include "engine/display/v_bitmap.h"
#include "game/windows/pieces/member_list.h"
#include "game/windows/pieces/officer_sheet.h"

namespace varnel {
namespace {

constexpr double kMemberListWidth = 100;
constexpr Rect kProfilePanel{130, 0, 610, 480};
constexpr Rect kItemPanel{405, 95, 300, 360};
constexpr Rect kItemView{410, 100, 300, 350};

constexpr Point kProfileLayer{150, 15};
constexpr Point kHead{10, 10};
constexpr Point kBars{10, 210};
constexpr Point kAttributes{10, 300};
constexpr Point kStats{120, 300};
constexpr Point kSlotRow{260, 0};

constexpr double kRowHeight = 40;
constexpr Rect kRowMark{0, 0, 290, 38};
constexpr Rect kRowIcon{5, 1, 38, 38};
constexpr Point kRowName{50, 6};
constexpr Point kRowLevel{150, 6};
constexpr TextStyle kRowText = TextStyle::plain(20);
constexpr Ink kListFill = Ink::filled(kWhite, 0.1);
constexpr Ink kMarkFill = Ink::filled(kWhite, 0.2);
constexpr Ink kMarkOutline = Ink::outline(kWhite, 0.8, 2);

// Row 3 begins at y = 120. Given the number of rows, the same sum is the height of the whole list.
Point topOfRow(std::size_t row) { return {0, kRowHeight * row}; }

bool touches(const Rect& square, Point point) {
  return point.x >= square.x && point.x <= square.right() && point.y >= square.y && point.y <= square.bottom();
}

/// Helmets and horses have no level.
SlotContent carried(const ItemRecord& piece, Slot slot) {
  const bool grows = slot == Slot::Weapon || slot == Slot::Equipment;
  return {piece.index, piece.id, grows ? piece.lv : "0", grows ? piece.exp : "0"};
}

/// What the slot held goes to the end of the inventory.
void replaceContent(SlotContent& held, SlotContent replacement, ItemsList& inventory) {
  if (held.isFilled())
    inventory.push_back({held.id.value_or(""), held.item, held.lv.value_or(""), held.exp.value_or("0")});
  held = std::move(replacement);
}

}  // namespace

void VHalvekWindwoEquipment::show() {
  coverStage();
  setBox(kStage);
  showMemberList(game, *this, kMemberListWidth, [this](std::size_t position) { setProfile(position); });
  profileLayer_ = add<VSprite>();
  profileLayer_->moveTo(kProfileLayer);
  // Listens on the whole window, so takeOffPointedSlot() has to test for itself whether the
  // pointer is on a slot.
  addEventListener(Event::POINTER_UP, [this] { takeOffPointedSlot(); });
  for (const Rect& panel : {kProfilePanel, kItemPanel}) setBox(panel);

  itemLayer_ = std::make_shared<VSprite>();
  itemScroll_ = addScrollView(game, *this, itemLayer_, kItemView);
  itemLayer_->addEventListener(Event::POINTER_MOVE, [this] { markRow(pointedRow()); });
  itemLayer_->addEventListener(Event::POINTER_OUT, [this] { markRow(std::nullopt); });
  itemLayer_->addEventListener(Event::POINTER_UP, [this] {
    if (const auto row = pointedRow()) setItem(*row);
  });

  addCloseButton();
  // Comes last because setProfile() uses both layers and the scroll view, which must exist by
  // then.
  setProfile(0);
}

MemberPtr VHalvekWindwoEquipment::selectedMember() const {
  // With an empty party even position 0 gives null, and callers have to check for it.
  return selectMemberIndex_ < game.memberList.size() ? game.memberList[selectMemberIndex_] : nullptr;
}

// Rebuilds everything that depends on the selected member. The index is set first because
// selectedMember() reads it, and the old rows are cleared before listUsableItems() appends new
// ones. Without a member both the profile and the list stay empty.
void VHalvekWindwoEquipment::setProfile(std::size_t position) {
  selectMemberIndex_ = position;
  profileLayer_->die();
  itemLayer_->removeAllChild();
  canItemList_.clear();
  itemScroll_->scrollToTop();
  if (const MemberPtr member = selectedMember()) {
    showProfile(*member);
    listUsableItems(*member);
  }
  // Follows the listing because the backdrop is drawn to the final number of rows; it also drops
  // the old mark.
  markRow(std::nullopt);
}

void VHalvekWindwoEquipment::showProfile(const VHalvekMember& member) {
  const OfficerSheet sheet(game, *profileLayer_);
  sheet.addHead(member, member.face, kHead);
  sheet.addBars(member, kBars);
  sheet.addAttributes(member, kAttributes);
  sheet.addBattleStats([&member](Stat stat) { return OfficerSheet::fraction(member.stat(stat), member.stat(stat)); },
                       kStats);
  sheet.addSlots(member, kSlotRow);
}

void VHalvekWindwoEquipment::listUsableItems(const VHalvekMember& member) {
  for (std::size_t position = 0; position < game.itemsList.size(); ++position) {
    const ItemRecord& piece = game.itemsList[position];
    const ItemEntry& entry = game.tables.item[piece.index];
    // The table is looked up by the member's arms, and only the value 1 lets the piece into the
    // list.
    if (entry.can[member.arms] != 1) continue;

    // The row is the number of pieces listed so far, not the inventory position. If pieces 0 and 3
    // are usable, piece 3 lands in row 1 at y = 40, and canItemList_ holds 0 and 3.
    const Point top = topOfRow(canItemList_.size());
    addScaledPicture(*itemLayer_, game.pictures.item(entry.icon), kRowIcon + top);
    addLabel(*itemLayer_, entry.name, kRowName + top, kRowText);
    addLabel(*itemLayer_, "lv:" + piece.lv, kRowLevel + top, kRowText);
    canItemList_.push_back(position);
  }
}

std::optional<std::size_t> VHalvekWindwoEquipment::pointedRow() const {
  return rowUnderPointer(game.global.stage, *itemLayer_, kRowHeight, canItemList_.size());
}

void VHalvekWindwoEquipment::markRow(std::optional<std::size_t> row) {
  Graphics& surface = itemLayer_->graphics;
  // Clearing removes the backdrop along with the mark, so both are drawn anew on each call; an
  // empty list is left with neither.
  surface.clear();
  if (canItemList_.empty()) return;
  VDisplay::drawRect(surface, {0, 0, kRowMark.width, topOfRow(canItemList_.size()).y}, kListFill);
  if (!row) return;
  for (const Ink& ink : {kMarkFill, kMarkOutline}) VDisplay::drawRect(surface, kRowMark + topOfRow(*row), ink);
}

void VHalvekWindwoEquipment::setItem(std::size_t row) {
  const MemberPtr member = selectedMember();
  const std::size_t position = canItemList_[row];
  if (!member || position >= game.itemsList.size()) return;
  const std::optional<Slot> slot = game.tables.item[game.itemsList[position].index].slot;
  if (!slot) return;

  // Read out before the erase, which removes the record it comes from.
  SlotContent content = carried(game.itemsList[position], *slot);
  if (!content.isFilled()) return;  // In a slot this number would read as empty, and the piece would be lost.
  game.itemsList.erase(game.itemsList.begin() + static_cast<std::ptrdiff_t>(position));
  // The piece taken off goes behind the rest: equipping position 2 of five leaves four, and the
  // old piece becomes position 4.
  replaceContent(member->slot(*slot), std::move(content), game.itemsList);
  setProfile(selectMemberIndex_);
}

void VHalvekWindwoEquipment::takeOffPointedSlot() {
  const MemberPtr member = selectedMember();
  if (!member) return;
  const Point pointer = game.global.stage.pointerIn(*profileLayer_);
  for (const Slot slot : kSlots) {
    // An empty slot is passed over, so a release on it changes nothing.
    if (!member->slot(slot).isFilled() || !touches(OfficerSheet::slotSquare(slot, kSlotRow), pointer)) continue;
    replaceContent(member->slot(slot), SlotContent::empty(slot), game.itemsList);
    setProfile(selectMemberIndex_);
  }
}

}  // namespace varnel
