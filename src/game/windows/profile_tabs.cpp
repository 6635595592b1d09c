/*
 * Fills the pages of a unit's profile: status, arms, strategies and equipment. Each page reads the
 * unit's member and places its parts at fixed points in the area it is given; stat rows, bars and
 * slots are left to an OfficerSheet made for that one call. Nothing is kept afterwards and nothing
 * here refreshes a page, so it shows the unit as it was when the page was built.
 */
#include "game/windows/profile_tabs.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/windows/pieces/officer_sheet.h"

namespace varnel {
namespace {

constexpr Point kBars{20, 15};
constexpr Point kAttributes{20, 130};
constexpr Point kStats{230, 130};

constexpr Rect kIntroductionTitleBox{10, 280, 130, 30};
constexpr Point kIntroductionTitle{20, 282};
constexpr Rect kIntroductionBox{10, 315, 380, 100};
constexpr Point kIntroduction{20, 320};
constexpr double kIntroductionWidth = 360;
constexpr TextStyle kOfficerIntroduction = TextStyle::plain(13);

constexpr Point kUnitPicture{30, 10};
constexpr Point kArmsName{20, 70};
constexpr Point kGrades{20, 100};
constexpr Rect kGrid{220, 100, 120, 120};
constexpr double kLeastReach = 3;
constexpr Ink kGridInk = Ink::filled(0x999999, 0.5, 0);
constexpr Ink kOwnCellInk = Ink::filled(0x0000FF, 0.5, 0);
constexpr Ink kTargetCellInk = Ink::filled(0xFF0000, 0.5, 0);

constexpr Point kNameHeader{45, 15};
constexpr Point kCostHeader{150, 15};
constexpr TextStyle kHeader = TextStyle::bold(18);
constexpr Rect kStrategyView{15, 40, 300, 200};
constexpr int kStrategyBarWidth = 15;
constexpr Rect kNameCell{0, 0, 140, 20};
constexpr Rect kCostCell{140, 0, 60, 20};
constexpr Rect kStrategyIcon{0, 0, 20, 20};
constexpr Point kStrategyName{25, 0};
constexpr Point kStrategyCost{150, 0};
constexpr TextStyle kStrategyText = TextStyle::bold(15);

constexpr Point kSlotRow{20, 10};

void addIntroduction(VHalvekObject& game, Container& area, std::string_view title, std::string_view text,
                     const TextStyle& style) {
  for (const Rect& box : {kIntroductionTitleBox, kIntroductionBox}) game.setBox(box, area);
  addLabel(area, title, kIntroductionTitle, OfficerSheet::kHeading);
  addLabel(area, text, kIntroduction, style, kIntroductionWidth);
}

/// Only attack and defense show what a status does to them.
std::string statText(const VHalvekCharacterS& unit, Stat stat) {
  // The member's own stat is the whole, and the status change is added to it for the part. An
  // attack of 100 with a change of -20 reads 80/100(-20), while a stat that shows no status reads
  // 100/100.
  const long long value = unit.member->stat(stat);
  if (stat != Stat::Attack && stat != Stat::Defense) return OfficerSheet::fraction(value, value);
  const int change = unit.statusArray[stat == Stat::Attack ? STATUS_ATTACK : STATUS_DEFENSE].amount;
  return fmt::format("{}({})", OfficerSheet::fraction(value + change, value), change);
}

/// The grid keeps its size, and has as many cells as the pattern needs.
void drawAttackPattern(Graphics& surface, const Offsets& pattern) {
  // This becomes the largest distance from the unit along either axis, but starts at 3, so an
  // empty or short pattern still gets a grid of 7 by 7. At reach 3 a cell is 120 / 7, about 17.1
  // wide.
  double reach = kLeastReach;
  for (const VCoordinate offset : pattern) reach = std::max({reach, std::fabs(offset.x), std::fabs(offset.y)});
  const double cell = kGrid.width / (2 * reach + 1);
  const Rect centre{std::trunc(kGrid.x + reach * cell), std::trunc(kGrid.y + reach * cell), cell, cell};
  // The grid is grown from the truncated centre and not taken from kGrid, so that the strips line
  // up with the cells placed from the same centre.
  const Rect grid = centre.grown(reach * cell);

  // Strips finer than a pixel could not be told apart, however many of them were drawn.
  const int strips = toInteger(std::min(2 * reach + 1, kGrid.width));
  // A reach of 100 would need 201 strips over 120 pixels, so 120 strips of breadth 1 are drawn;
  // the target cells keep their true size.
  const double breadth = kGrid.width / strips;
  for (int strip = 0; strip < strips; ++strip) {
    VDisplay::drawRect(surface, {grid.x + strip * breadth, grid.y, breadth, grid.height}, kGridInk);
    VDisplay::drawRect(surface, {grid.x, grid.y + strip * breadth, grid.width, breadth}, kGridInk);
  }
  VDisplay::drawRect(surface, centre, kOwnCellInk);
  for (const VCoordinate offset : pattern) {
    // Offsets count in cells from the unit: (-1, 2) is one cell to the left and two down.
    VDisplay::drawRect(surface, centre + Point{offset.x * cell, offset.y * cell}, kTargetCellInk);
  }
}

void addStrategyRow(VHalvekObject& game, Container& list, const std::string& number, Point top) {
  for (const Rect& cell : {kNameCell, kCostCell}) VDisplay::drawRect(list.graphics, cell + top, Ink::outline(kWhite));
  const StrategyEntry* entry = game.tables.strategy.find(number);
  // The cells are already outlined, so a number missing from the table leaves an empty row, and
  // the caller still moves on to the next one.
  if (!entry) return;
  addScaledPicture(list, game.pictures.meff(entry->icon), kStrategyIcon + top);
  addLabel(list, entry->name, kStrategyName + top, kStrategyText);
  addLabel(list, entry->written.cost, kStrategyCost + top, kStrategyText);
}

}  // namespace

void ProfileTabs::addStatus(const VHalvekCharacterS& unit, Container& area) {
  const OfficerSheet sheet(unit.game, area);
  sheet.addBars(*unit.member, kBars);
  sheet.addAttributes(*unit.member, kAttributes);
  sheet.addBattleStats([&unit](Stat stat) { return statText(unit, stat); }, kStats);
  addIntroduction(unit.game, area, "人物介绍", unit.member->introduction, kOfficerIntroduction);
}

void ProfileTabs::addArms(const VHalvekCharacterS& unit, Container& area) {
  const ArmsEntry& arms = unit.member->armsEntry();
  if (unit.bitmapData) addPicture(area, unit.bitmapData->clone(), kUnitPicture);
  addLabel(area, arms.name, kArmsName, OfficerSheet::kHeading);

  const OfficerSheet sheet(unit.game, area);
  // Five grades from y 100 leave y 250 for the distance, whose icon ends at 270, above the
  // introduction's title box at 280.
  const Point nextRow = sheet.addBattleStats([&arms](Stat stat) { return arms.grades[stat]; }, kGrades);
  sheet.addStat(Stat::Distance, std::to_string(arms.distance), nextRow);
  drawAttackPattern(area.graphics, arms.rangeAttack);
  addIntroduction(unit.game, area, "兵种介绍", arms.introduction, OfficerSheet::kValue);
}

void ProfileTabs::addStrategy(const VHalvekCharacterS& unit, Container& area) {
  addLabel(area, "策略名称", kNameHeader, kHeader);
  addLabel(area, "消耗MP", kCostHeader, kHeader);
  const auto list = std::make_shared<VSprite>();
  Point top;
  for (const ArmsEntry::Learned& learned : unit.member->armsEntry().strategyList) {
    // A strategy learned at exactly the member's level is shown. Skipped ones leave the position
    // alone, so the rows close up, and because the loop goes on after a skip, the list need not be
    // sorted by level.
    if (learned.lv > unit.member->lv) continue;
    addStrategyRow(unit.game, *list, learned.strategy, top);
    top.y += kNameCell.height;
  }
  addScrollView(unit.game, area, list, kStrategyView, kStrategyBarWidth);
}

void ProfileTabs::addEquipment(const VHalvekCharacterS& unit, Container& area) {
  OfficerSheet(unit.game, area).addSlots(*unit.member, kSlotRow);
}

}  // namespace varnel
