#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/battle/flow/v_halvek_smap.h"
#include "support/shown_text.h"
#include "support/story_game.h"

namespace varnel {

/// Officers 1 and 3 against 21, 22 and 23, who keep their places far away, with 4 as a friend. No phase has begun.
inline const std::string kBattle =
    "HalvekMember.add(1);HalvekMember.add(3);HalvekMember.preWar(1);HalvekMember.preWar(3);"
    "HalvekSMap.start(1);initialization.start;addMap(maps,battle);"
    "HalvekSCharacter.addOur(0,3,2,2,1);HalvekSCharacter.addOur(1,3,2,4,1);HalvekSCharacter.addFriend(4,1,3,2,6,1,2);"
    "HalvekSCharacter.addEnemy(21,1,1,12,2,1,2);HalvekSCharacter.addEnemy(22,1,1,12,4,1,2);"
    "HalvekSCharacter.addEnemy(23,1,1,12,6,1,2);initialization.end;HalvekSMap.end();HalvekRunMode.set(0);";

inline const std::string kField =
    "HalvekRMap.start();initialization.start;addMap(maps,field);HalvekRCharacter.add(1,1,3,10,12);initialization.end;"
    "HalvekRMap.end();HalvekRunMode.set(0);";

constexpr Point kCloseButton{750, 25};

/// The middle of a button in the column of either map, counted from the top.
constexpr Point sideButton(int row) { return {779, 18 + 45.0 * row}; }

/// A game with the test assets loaded. Its script ends in statements that count how often it has been resumed.
class WindowGame : public StoryGame {
 public:
  explicit WindowGame(const std::string& statements, TestSetup setup = {})
      : StoryGame(statements + "Var.set(resumed,1);Wait.ctrl();Var.set(resumed,2);Wait.ctrl();", std::move(setup)) {}

  int timesResumed() { return toInteger(var("resumed")); }
  VHalvekSMap& battle() { return *state().sMap.lock(); }
  bool hasWindow() { return !state().window.expired(); }

  /// The box of the frontmost text that reads so; an empty one when there is none.
  Rect placeOf(std::string_view text) { return placeOfText(host().stage(), text).value_or(Rect{}); }
};

/// Whether the picture whose top left corner stands at that place of the screen is drawn smoothed.
inline std::optional<bool> smoothedAt(const DisplayObject& object, Point corner) {
  if (const auto* picture = dynamic_cast<const Bitmap*>(&object); picture && picture->localToGlobal({}) == corner) {
    return picture->smoothing;
  }
  for (const auto& child : object.shownChildren()) {
    if (const std::optional<bool> found = smoothedAt(*child, corner)) return found;
  }
  return std::nullopt;
}

/// A line "id:index:lv:exp" for each piece in the inventory.
inline std::vector<std::string> inventoryOf(TestGame& game) {
  std::vector<std::string> lines;
  for (const auto& [id, index, lv, exp] : game.state().itemsList)
    lines.push_back(fmt::format("{}:{}:{}:{}", id, index, lv, exp));
  return lines;
}

}  // namespace varnel
