/*
 * Shows the current unit on a full screen: face and side, skill, and four tabs of details.
 * Everything about the unit lies on one back layer, which is emptied and filled again whenever the
 * player picks another officer from the party list. The tabs work the same way on a smaller scale,
 * with a radio menu whose change of value empties the tab area and calls the filling function of
 * the matching table entry.
 */
#include "game/windows/v_halvek_character_profile.h"

#include <array>

#include "engine/core/v_event.h"
#include "engine/widgets/v_radio.h"
#include "game/windows/pieces/member_list.h"
#include "game/windows/pieces/officer_sheet.h"
#include "game/windows/profile_tabs.h"

namespace varnel {
namespace {

constexpr double kMemberListWidth = 105;
constexpr Point kCloseButton{740, 20};

constexpr Point kHead{140, 10};
constexpr Rect kSidePlate{140, 205, 130, 30};
constexpr Rect kSparePanel{10, 240, 260, 80};

constexpr Rect kSkillCaption{10, 335, 65, 30};
constexpr Rect kSkillName{90, 335, 160, 30};
constexpr Rect kSkillPanel{10, 370, 260, 100};
constexpr Point kSkillText{15, 375};
constexpr double kSkillTextWidth = 240;

constexpr Rect kTabPanel{299, 33, 400, 436};
constexpr Point kTabMenu{300, 10};
constexpr Point kTabTitle{314, 12};
constexpr Point kTabArea{300, 50};
constexpr int kTabStep = 95;
constexpr TextStyle kTabTitleStyle = TextStyle::bold(15, kLightGrey);

// `value` identifies the tab in the radio menu, and `label` serves both as the button's text and
// as the title drawn over the tab in use.
struct Tab {
  std::string_view value;
  std::string_view label;
  void (*fill)(const VHalvekCharacterS& unit, Container& area);
};
constexpr std::array<Tab, 4> kTabs{{
    {"status", "人物属性", ProfileTabs::addStatus},
    {"arms", "兵种属性", ProfileTabs::addArms},
    {"strategy", "策略属性", ProfileTabs::addStrategy},
    {"equipment", "装备属性", ProfileTabs::addEquipment},
}};

// Tab 2 is shifted by 190, which puts its title at x = 314 + 190 = 504.
VCoordinate shiftOfTab(std::size_t tab) { return {kTabStep * static_cast<int>(tab), 0}; }

std::string_view sideName(Belong side) {
  if (side == BELONG_SELF) return "我军";
  // Whatever is neither the player's own nor a friend counts as an enemy.
  return side == BELONG_FRIEND ? "友军" : "敌军";
}

}  // namespace

void VHalvekCharacterProfile::show(bool withMemberList) {
  backLayer_ = add<VSprite>();
  if (withMemberList) {
    // The list is a child of the screen and not of the back layer, so it survives when
    // `viewMember` empties that layer.
    showMemberList(game_, *this, kMemberListWidth, [this](std::size_t position) {
      if (makeCurrent(game_, position)) viewMember();
    });
  }
  viewMember();
}

bool VHalvekCharacterProfile::makeCurrent(VHalvekObject& game, std::size_t position) {
  if (position >= game.memberList.size()) return false;
  // This replaces the game's current unit, and closing the screen does not put the former one
  // back.
  game.charaSNow = std::make_shared<VHalvekCharacterS>(game, game.memberList[position], BELONG_SELF, Heading::Down);
  return true;
}

void VHalvekCharacterProfile::viewMember() {
  // The screen keeps its own pointer, so the tabs go on describing this unit even if the game's
  // current one changes.
  unit_ = game_.charaSNow;
  backLayer_->die();
  dimStage(*backLayer_);
  game_.setBox(kStage, *backLayer_);
  addFace();
  addSkill();
  addTab();
  addButton(*backLayer_, std::make_shared<VButton>(game_.pictures.img("close2")), kCloseButton,
            [this] { removeFromParent(); });
}

void VHalvekCharacterProfile::addFace() {
  const OfficerSheet sheet(game_, *backLayer_);
  sheet.addHead(*unit_->member, game_.tables.chara[unit_->index()].face, kHead);
  sheet.addPlate(kSidePlate, sideName(unit_->belong));
  addPanel(game_, *backLayer_, kSparePanel);
}

void VHalvekCharacterProfile::addSkill() {
  // An officer without a skill gets a default entry, so the plates and the panel are still drawn
  // and the layout stays the same.
  const SkillEntry skill = unit_->member->skill > 0 ? unit_->skill() : SkillEntry{};
  const OfficerSheet sheet(game_, *backLayer_);
  sheet.addPlate(kSkillCaption, "特技");
  sheet.addPlate(kSkillName, skill.name);
  addPanel(game_, *backLayer_, kSkillPanel);
  addLabel(*backLayer_, skill.introduction, kSkillText, OfficerSheet::kValue, kSkillTextWidth);
}

void VHalvekCharacterProfile::addTab() {
  game_.setBox(kTabPanel, *backLayer_);
  const auto tabMenu = backLayer_->add<VRadio>();
  tabMenu->moveTo(kTabMenu);
  const BitmapPtr lit = game_.pictures.img("tab_menu_over");
  for (std::size_t tab = 0; tab < kTabs.size(); ++tab) {
    const auto button = std::make_shared<VButton>(game_.pictures.img("tab_menu_on"), lit, lit);
    button->labelColor = "#999999";
    button->label(kTabs[tab].label);
    tabMenu->setChildRadio(std::string(kTabs[tab].value), shiftOfTab(tab), std::make_shared<VBitmap>(lit), button);
  }
  // The label and the layer must exist before a value is set, because the listener below fills
  // both of them.
  showLabel_ = backLayer_->add<VLabel>();
  tabLayer_ = backLayer_->add<VSprite>();
  tabLayer_->moveTo(kTabArea);

  // The menu is captured by reference: a shared pointer held by its own listener would keep the
  // menu alive for good.
  tabMenu->addEventListener(VEvent::CHANGE_VALUE, [this, &menu = *tabMenu] {
    for (std::size_t tab = 0; tab < kTabs.size(); ++tab) {
      if (menu.value() == kTabs[tab].value) changeValue(tab);
    }
  });
  tabMenu->setValue(std::string(kTabs.front().value));
}

void VHalvekCharacterProfile::changeValue(std::size_t tab) {
  // The former tab's contents have to go first, as the filling functions add to the same layer.
  tabLayer_->die();
  kTabs[tab].fill(*unit_, *tabLayer_);
  showLabel_->setHtmlText(kTabTitleStyle.html(kTabs[tab].label));
  showLabel_->moveTo(kTabTitle + shiftOfTab(tab).point());
}

}  // namespace varnel
