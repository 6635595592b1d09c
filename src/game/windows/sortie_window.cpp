/*
 * Builds the screen on which the player picks officers before a battle: a scrolling list of rows
 * above, a strip of unit pictures below it, and two buttons. A tap on a row reaches the strip
 * through a callback, and the strip holds the chosen numbers in order. Confirming copies these
 * numbers into the game state and runs a nested script that clears the layers and loads the next
 * script, while going back just closes the window.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/windows/v_halvek_character_pre_war.h"
#include "game/windows/v_halvek_window.h"

namespace varnel {
namespace {

constexpr double kDimming = 0.5;
constexpr Rect kRosterPanel{50, 50, 700, 250};
constexpr Rect kStripPanel{50, 320, 700, 100};
constexpr Point kSortieButton{140, 430};
constexpr Point kBackButton{410, 430};

constexpr int kPicturesPerLine = 60;
constexpr int kPictureStep = 60;

using Roster = std::vector<std::shared_ptr<VHalvekCharacterPreWar>>;

/// The officers chosen so far, shown in the order in which they were chosen.
class SortieStrip : public VSprite {
 public:
  explicit SortieStrip(VHalvekObject& game) : game_(game) { moveTo(kStripPanel.origin()); }

  const std::vector<int>& selectWarList() const { return selectWarList_; }

  // Dropping an officer closes the gap: with 4, 7 and 9 chosen, dropping 7 moves 9 from the third
  // cell to the second, which is why the pictures are all rebuilt. Dropping a number that is not
  // chosen changes nothing in the list.
  void setWarList(int memberIndex, bool chosen) {
    if (chosen) {
      selectWarList_.push_back(memberIndex);
    } else if (const auto found = std::ranges::find(selectWarList_, memberIndex); found != selectWarList_.end()) {
      selectWarList_.erase(found);
    }
    removeAllChild();
    for (int position = 0; position < std::ssize(selectWarList_); ++position) {
      const VCoordinate cell{position % kPicturesPerLine, position / kPicturesPerLine};
      addPicture(*this, VHalvekCharacterPreWar::unitPicture(game_, selectWarList_[position]),
                 (cell * kPictureStep).point());
    }
  }

 private:
  VHalvekObject& game_;
  std::vector<int> selectWarList_;
};

/// Stacks the rows by level, the lowest at the top and equal ones in the party's order.
void sortPreWar(Roster roster) {
  std::ranges::stable_sort(roster, {}, [](const auto& row) { return row->member->lv; });
  double y = 0;
  // The vector is a copy but its pointers are shared, so setting `y` here moves the rows that are
  // already in the list.
  for (const auto& row : roster) {
    row->y = y;
    y += row->height();
  }
}

}  // namespace

void VHalvekWindow::preWar(const Statement& statement) {
  coverStage(kDimming);
  for (const Rect& panel : {kStage, kRosterPanel, kStripPanel}) setBox(panel);
  const auto strip = add<SortieStrip>(game);

  const auto list = std::make_shared<VSprite>();
  Roster roster;
  for (const MemberPtr& member : game.memberList) {
    game.checkPicture(statement, std::to_string(member->index), VHalvekObject::OfficerPicture::BattleSheet,
                      VHalvekCharacterPreWar::battleSheet(game, member->index));
    // A row whose officer must take part calls back from its constructor, so the strip has to
    // exist before the first row is made.
    roster.push_back(list->add<VHalvekCharacterPreWar>(game, member, weakly(*strip, &SortieStrip::setWarList)));
  }
  sortPreWar(std::move(roster));
  addScrollView(game, *this, list, kRosterPanel);

  const auto button = [this](std::string_view label) {
    // Unlike the other windows' buttons, these are light and keep the black label.
    const BitmapPtr lit = game.pictures.img("logobtnover.png");
    auto made = std::make_shared<VButton>(game.pictures.img("logobtnup.png"), lit, lit);
    made->label(label);
    return made;
  };
  // Both fields are set before the script runs, so that whatever it loads finds the finished
  // choice.
  addButton(*this, button("出战"), kSortieButton, [this, strip, path = statement.argumentText] {
    game.perWarList = strip->selectWarList();
    game.perWarListChosen = true;
    game.script.runNested("the sortie window", fmt::format("Layer.clear(-);Load.script({});", path));
  });
  addButton(*this, button("返回"), kBackButton, [this] { close(); });
}

}  // namespace varnel
